#pragma once
// libpq, opened at the first PostgreSQL connection instead of linked into every program: it brings
// Kerberos, LDAP, GnuTLS and some twenty more shared libraries, which every start of the game would
// load and relocate for a store that only a server configured with a "postgresql://" URI uses.

#include <libpq-fe.h>

namespace platform::cloud {

struct LibPq {
  decltype(&::PQconnectdbParams) connectdbParams = nullptr;
  decltype(&::PQstatus) status = nullptr;
  decltype(&::PQerrorMessage) errorMessage = nullptr;
  decltype(&::PQfinish) finish = nullptr;
  decltype(&::PQsetClientEncoding) setClientEncoding = nullptr;
  decltype(&::PQsetNoticeProcessor) setNoticeProcessor = nullptr;
  decltype(&::PQtransactionStatus) transactionStatus = nullptr;
  decltype(&::PQexecParams) execParams = nullptr;
  decltype(&::PQresultStatus) resultStatus = nullptr;
  decltype(&::PQresultErrorField) resultErrorField = nullptr;
  decltype(&::PQntuples) ntuples = nullptr;
  decltype(&::PQgetisnull) getisnull = nullptr;
  decltype(&::PQgetvalue) getvalue = nullptr;
  decltype(&::PQgetlength) getlength = nullptr;
  decltype(&::PQclear) clear = nullptr;
};

// Opened once and kept for the process; thread-safe. Throws CloudException (Unavailable) naming the
// library and the loader's reason when it is missing or lacks a function.
const LibPq& Pq();

}  // namespace platform::cloud
