/*
 * Makes random secrets and password hashes, both as hex text, and compares hashes. A password is
 * checked by hashing it again with the salt and rounds of the stored hash and comparing the two
 * results.
 */
#include "services/backend/Credentials.h"

#include "engine/util/Checked.h"
#include "engine/util/Codec.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace services {

using namespace engine;

namespace {

constexpr int SecretBytes = 32;

} // namespace

std::string NewSecret() {
    std::string bytes(SecretBytes, '\0');
    // Only 1 means success. Any other result must throw, or the zero-filled buffer would be
    // returned as a secret.
    if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), SecretBytes) != 1)
        throw std::runtime_error("The system has no randomness to give.");
    return ToHex(bytes);
}

std::string HashPassword(std::string_view password, std::string_view salt, int rounds) {
    std::string hash(SecretBytes, '\0');
    if (PKCS5_PBKDF2_HMAC(password.data(), Count(password), reinterpret_cast<const unsigned char*>(salt.data()),
                          Count(salt), rounds, EVP_sha256(), SecretBytes,
                          reinterpret_cast<unsigned char*>(hash.data())) != 1)
        throw std::runtime_error("A password could not be hashed.");
    return ToHex(hash);
}

bool IsSameHash(std::string_view a, std::string_view b) {
    // The sizes must agree first, because CRYPTO_memcmp reads the same number of bytes from both.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

} // namespace services
