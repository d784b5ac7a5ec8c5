#pragma once
// One saved entry of temporary data: an id that lives for a number of seconds from its creation, with
// an optional payload of a registered record type kept as JSON text.
//
// Payload types form a closed set: a type is known by its full name in platform::TypeRegistry, and a
// payload is only ever read back as the type the caller asks for, never made from the saved name.
// Store and read payloads from a source that includes platform/engine/json.h (it defines the writers).

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <typeinfo>

#include "frame/log/log.h"
#include "platform/engine/json_fwd.h"
#include "platform/engine/json_record.h"

namespace hollin {

// A payload must be a saved record.
template <class T>
concept TemporaryPayload = platform::json::detail::IsRecord<T>;

struct TemporaryData {
  static constexpr const char* NULL_PAYLOAD_MESSAGE =
      "Trying to initialize temporary data entry with null payload.";

  std::string id;
  std::string payloadType;
  std::string jsonPayloadData;
  int64_t durationInSeconds = 0;
  int64_t createdUnixTimeStamp = 0;

  platform::json::Extras extras;
  PLATFORM_RECORD(TemporaryData, id, payloadType, jsonPayloadData, durationInSeconds, createdUnixTimeStamp,
                  extras)

  TemporaryData() = default;
  // Stamped with the game clock's Unix seconds.
  TemporaryData(std::string entryId, int64_t duration);

  void UpdateDuration(int64_t seconds) { durationInSeconds = seconds; }
  bool IsExpired(int64_t nowUnixSeconds) const {
    return nowUnixSeconds - createdUnixTimeStamp >= durationInSeconds;
  }

  // Stores the payload; false, with the entry unchanged and an error logged, for an absent payload or
  // a type that cannot be saved. A payload type missing from the type registry throws.
  template <class T>
  bool SetPayload(const T* payload) {
    if constexpr (!TemporaryPayload<T>) {
      LogNotSerializable(typeid(T));
      return false;
    } else {
      if (payload == nullptr) {
        Log::Error(NULL_PAYLOAD_MESSAGE);
        return false;
      }
      std::string type = RegisteredName(typeid(T));
      jsonPayloadData = platform::json::ToJson(*payload);
      payloadType = std::move(type);
      return true;
    }
  }

  template <class T>
  bool HasPayloadOfType() const {
    return payloadType == RegisteredName(typeid(T));
  }

  // The payload read as T; none when it is of another type or does not read (logged).
  template <class T>
  std::optional<T> Payload() const {
    if (!HasPayloadOfType<T>()) return std::nullopt;
    try {
      return platform::json::FromJson<T>(jsonPayloadData);
    } catch (const std::exception& error) {
      LogUnreadable(error);
      return std::nullopt;
    }
  }

  // The game clock's Unix seconds; 0 before the game has a clock.
  static int64_t NowUnixSeconds();

 private:
  static std::string RegisteredName(const std::type_info& type);
  static void LogNotSerializable(const std::type_info& type);
  void LogUnreadable(const std::exception& error) const;
};

}  // namespace hollin
