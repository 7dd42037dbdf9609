/*
 * Defines the credential store interface's virtual destructor, which has nothing to release.
 */
#include "credentialstore.h"

namespace corvak {

CredentialStore::~CredentialStore() = default;

} // namespace corvak
