#include "save/server_time/server_time_service.h"

#include <chrono>
#include <exception>
#include <string>
#include <utility>

#include "frame/log/log.h"
#include "platform/async/awaiters.h"
#include "platform/engine/time.h"

namespace hollin {

using platform::DateTime;
using platform::TimeSpan;
namespace async = platform::async;

namespace {

std::shared_ptr<IServerTimeSource>& SourceSlot() {
  static std::shared_ptr<IServerTimeSource> source;
  return source;
}

}  // namespace

void ServerTimeService::SetSource(std::shared_ptr<IServerTimeSource> source) {
  SourceSlot() = std::move(source);
}

std::shared_ptr<IServerTimeSource> ServerTimeService::Source() {
  return SourceSlot();
}

ServerTimeService::ServerTimeService() {
  Hook<IServerTimeHook>::Set(this);
}

ServerTimeService::~ServerTimeService() {
  Hook<IServerTimeHook>::ResetIf(this);
}

async::Task<> ServerTimeService::Start() {
  auto source = Source();
  if (!source) co_return;
  // Either way the boot goes on; the fetch keeps running and may still set the time later.
  co_await async::WaitAtMost(Fetch(std::move(source)), std::chrono::milliseconds(TIMEOUT_MS),
                             async::DelayType::Realtime, platform::Timing::Update, LifetimeToken());
}

async::Task<> ServerTimeService::Fetch(std::shared_ptr<IServerTimeSource> source) {
  // The token outlives the service: it tells whether `this` is still there after the wait.
  const auto token = LifetimeToken();
  int64_t unixSeconds = 0;
  try {
    unixSeconds = co_await source->GetTimestamp(token);
  } catch (const async::OperationCanceledException&) {
    co_return;
  } catch (const std::exception& error) {
    if (!token.IsCancellationRequested())
      Log::Error(std::string("Server time request failed: ") + error.what());
    co_return;
  }
  if (token.IsCancellationRequested()) co_return;
  Accept(unixSeconds);
}

void ServerTimeService::Accept(int64_t unixSeconds) {
  // A value no DateTime can hold is a broken answer, not a time.
  constexpr int64_t MAX_UNIX_SECONDS =
      (DateTime::MAX_TICKS - DateTime::UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_SECOND;
  if (unixSeconds <= 0 || unixSeconds > MAX_UNIX_SECONDS) {
    Log::Error("Server time request gave an invalid timestamp: " + std::to_string(unixSeconds));
    return;
  }
  answer_ = Answer{unixSeconds, platform::Time::realtimeSinceStartup};
}

DateTime ServerTimeService::ServerUtcNow() const {
  if (!answer_) return DateTime{};
  const double since = platform::Time::realtimeSinceStartup - answer_->realtime;
  return DateTime::FromUnixSeconds(answer_->unixSeconds) + TimeSpan::FromSeconds(since);
}

}  // namespace hollin
