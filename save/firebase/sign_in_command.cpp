/*
 * Awaits the Firebase sign-in when that service exists; without it the step completes at once.
 */
#include "save/firebase/sign_in_command.h"

#include "save/firebase/firebase_service.h"

namespace hollin {

platform::async::Task<> SignInCommand::Execute(platform::async::CancellationToken /*token*/) {
  if (FirebaseService* firebase = FirebaseService::TryGet()) co_await firebase->EnsureSignedIn();
}

}  // namespace hollin
