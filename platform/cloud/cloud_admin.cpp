/*
 * Puts operators' calls straight to a ServerStore: names are validated, the store does the work,
 * and documents come back as snapshots. The store is either owned, made from a file and opened by
 * the public constructor, or borrowed through the private one; store_ points to it in both cases.
 * A document change reports its collection through onChanged_ only after the store has accepted
 * it, so a write that throws reports nothing.
 */
#include "platform/cloud/cloud_admin.h"

#include <limits>
#include <utility>

#include "platform/cloud/cloud_exception.h"
#include "platform/cloud/document_rules.h"
#include "platform/engine/clock.h"
#include "platform/engine/guid.h"
#include "platform/engine/json.h"

namespace platform::cloud {
namespace {

// Ticks since the Unix epoch, cut to whole milliseconds by the integer division.
int64_t MachineUnixMilliseconds() {
  return (SystemClock().UtcNow().ticks - DateTime::UNIX_EPOCH_TICKS) / TimeSpan::TICKS_PER_MILLISECOND;
}

void ValidatePath(std::string_view collection, std::string_view id) {
  ValidateName("the collection name", collection);
  ValidateName("the document id", id);
}

ServerStore::Options StoreOptions(std::filesystem::path databaseFile, std::filesystem::path seedFile) {
  ServerStore::Options options;
  options.file = std::move(databaseFile);
  options.seedFile = std::move(seedFile);
  return options;
}

}  // namespace

// Makes the store without opening it, unlike the constructor, so a file that Open would refuse can
// still be examined.
std::vector<std::string> CloudAdmin::Check(const std::filesystem::path& databaseFile) {
  return MakeServerStore(StoreOptions(databaseFile, {}))->Check();
}

// store_ reads own_, so own_ must stay declared before it in the class: members are initialised in
// that order. The empty onChanged_ lets the writing methods call it without a test.
CloudAdmin::CloudAdmin(std::filesystem::path databaseFile, std::filesystem::path seedFile)
    : own_(MakeServerStore(StoreOptions(std::move(databaseFile), std::move(seedFile)))),
      store_(own_.get()),
      nowUnixMs_(MachineUnixMilliseconds),
      onChanged_([](const std::string&) {}) {
  store_->Open();
}

// Borrows the store: own_ stays empty, Open is not called here, and the store must outlive this
// object.
CloudAdmin::CloudAdmin(ServerStore& store, std::function<int64_t()> nowUnixMs,
                       std::function<void(const std::string&)> onChanged)
    : store_(&store), nowUnixMs_(std::move(nowUnixMs)), onChanged_(std::move(onChanged)) {}

CloudAdmin::~CloudAdmin() = default;

void CloudAdmin::SetRemoteValue(std::string_view key, std::string_view value) {
  ValidateName("the remote key", key);
  store_->SetRemoteValue(key, value);
}

std::map<std::string, std::string> CloudAdmin::RemoteValues() {
  return store_->RemoteValues();
}

void CloudAdmin::PutDocument(std::string_view collection, std::string_view id, const json::Value& data) {
  ValidatePath(collection, id);
  // Read once, so that encoding and storing use the same time.
  const int64_t now = nowUnixMs_();
  store_->PutDocument(collection, id, EncodeDocument(id, data, now), now);
  onChanged_(std::string(collection));
}

DocumentSnapshot CloudAdmin::GetDocument(std::string_view collection, std::string_view id) {
  ValidatePath(collection, id);
  auto row = store_->GetDocument(collection, id);
  if (!row) return DocumentSnapshot(std::string(id), false, json::Value());
  return DocumentSnapshot(std::string(id), true, DecodeDocument(row->json));
}

bool CloudAdmin::DeleteDocument(std::string_view collection, std::string_view id) {
  ValidatePath(collection, id);
  const bool deleted = store_->DeleteDocument(collection, id);
  if (deleted) onChanged_(std::string(collection));
  return deleted;
}

std::vector<CloudAdmin::DocumentRow> CloudAdmin::ListDocuments(std::optional<std::string_view> collection) {
  return store_->ListDocuments(collection);
}

std::vector<CloudAdmin::UserRow> CloudAdmin::ListUsers() {
  return store_->ListUsers();
}

std::vector<CloudAdmin::AnalyticsRow> CloudAdmin::ReadAnalytics() {
  return store_->AnalyticsEvents();
}

std::vector<CloudAdmin::AnalyticsRow> CloudAdmin::ReadAttributionEvents() {
  return store_->AttributionEvents();
}

std::map<std::string, std::string> CloudAdmin::ReadUserProperties(std::string_view installId) {
  return store_->UserProperties(installId);
}

std::vector<CloudAdmin::CrashRow> CloudAdmin::ReadCrashReports() {
  return store_->CrashReports();
}

std::string CloudAdmin::WriteAdminCommand(std::string_view uid, const AdminCommand& command) {
  ValidateName("the user id", uid);
  if (!store_->FindUser(uid)) throw CloudException(ErrorCode::NotFound, "no such user");
  // In milliseconds: 1,700,000,000,500 gives a createdAt of 1,700,000,000 below, and anything past
  // 2,147,483,647 seconds stays at that limit instead of wrapping.
  const int64_t now = nowUnixMs_();
  json::Value entry = json::Value::object();
  // createdAt is a 32-bit number of seconds in the game's record.
  entry["createdAt"] =
      static_cast<int32_t>(std::min<int64_t>(now / 1000, std::numeric_limits<int32_t>::max()));
  entry["uuid"] = Guid::NewGuid().ToString();
  entry["message"] = command.message;
  entry["rewards"] = command.rewards;
  entry["rewardsJson"] = command.rewardsJson;
  entry["saveDataOverride"] = command.saveDataOverride;
  // Copied out now, because entry is moved into the document below.
  const std::string uuid = entry["uuid"].get<std::string>();

  // The append is made inside the callback, on the text the store hands over, so commands already
  // in the document are kept.
  store_->ChangeDocument(
      ADMIN_COMMANDS_COLLECTION, uid,
      [&](const std::string* current) -> std::optional<std::string> {
        json::Value document = current ? DecodeDocument(*current) : json::Value::object();
        // A missing key reads as null, so a new document and a value of another type both get an
        // empty array here.
        if (!document["commands"].is_array()) document["commands"] = json::Value::array();
        if (!document["deleted"].is_array()) document["deleted"] = json::Value::array();
        document["commands"].push_back(std::move(entry));
        return EncodeDocument(uid, std::move(document), now);
      },
      now);
  onChanged_(std::string(ADMIN_COMMANDS_COLLECTION));
  return uuid;
}

}  // namespace platform::cloud
