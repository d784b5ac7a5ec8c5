#include "platform/cloud/libpq_library.h"

#include <dlfcn.h>

#include <mutex>
#include <string>

#include "platform/cloud/cloud_exception.h"

namespace platform::cloud {
namespace {

// The client library's soname, unchanged since PostgreSQL 8.2.
constexpr const char* LIBRARY = "libpq.so.5";

template <class F>
void Find(void* handle, F& function, const char* name, std::string& failure) {
  function = reinterpret_cast<F>(::dlsym(handle, name));
  if (function == nullptr) failure += std::string(failure.empty() ? "" : ", ") + name + " missing";
}

std::string Load(LibPq& pq) {
  // Kept for the process: connections and their threads may outlive any one store.
  void* handle = ::dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return ::dlerror();
  std::string failure;
  Find(handle, pq.connectdbParams, "PQconnectdbParams", failure);
  Find(handle, pq.status, "PQstatus", failure);
  Find(handle, pq.errorMessage, "PQerrorMessage", failure);
  Find(handle, pq.finish, "PQfinish", failure);
  Find(handle, pq.setClientEncoding, "PQsetClientEncoding", failure);
  Find(handle, pq.setNoticeProcessor, "PQsetNoticeProcessor", failure);
  Find(handle, pq.transactionStatus, "PQtransactionStatus", failure);
  Find(handle, pq.execParams, "PQexecParams", failure);
  Find(handle, pq.resultStatus, "PQresultStatus", failure);
  Find(handle, pq.resultErrorField, "PQresultErrorField", failure);
  Find(handle, pq.ntuples, "PQntuples", failure);
  Find(handle, pq.getisnull, "PQgetisnull", failure);
  Find(handle, pq.getvalue, "PQgetvalue", failure);
  Find(handle, pq.getlength, "PQgetlength", failure);
  Find(handle, pq.clear, "PQclear", failure);
  return failure;
}

}  // namespace

const LibPq& Pq() {
  static LibPq pq;
  static std::string failure;
  static std::once_flag once;
  std::call_once(once, [] { failure = Load(pq); });
  if (!failure.empty()) {
    throw CloudException(ErrorCode::Unavailable, std::string("PostgreSQL's client library ") + LIBRARY +
                                                     " cannot be used (" + failure + ")");
  }
  return pq;
}

}  // namespace platform::cloud
