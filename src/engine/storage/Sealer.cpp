/*
 * Encrypts short texts with AES-256-GCM under a key kept in a file. Seal returns the nonce, the
 * tag and the encrypted text joined in that order, and Unseal splits them by their fixed sizes;
 * RunCipher does the work for both. The label is not stored but goes into the tag, so a text
 * unseals only under the label it was sealed with.
 */
#include "engine/storage/Sealer.h"

#include "engine/storage/Files.h"
#include "engine/util/Checked.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace engine {

namespace {

constexpr int KeySize = 32;
constexpr int NonceSize = 12;
constexpr int TagSize = 16;

enum class Direction { Unseal, Seal };

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string RandomBytes(int count) {
    std::string bytes(count, '\0');
    if (RAND_bytes(Out(bytes), count) != 1)
        throw std::runtime_error("the system has no random numbers to give");
    return bytes;
}

// Sealing fills the tag in; unsealing checks it.
std::optional<std::string> RunCipher(Direction direction, std::string_view key, std::string_view nonce,
                                     std::string_view label, std::string_view input, std::string& tag) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owner(EVP_CIPHER_CTX_new(),
                                                                                &EVP_CIPHER_CTX_free);
    EVP_CIPHER_CTX* cipher = owner.get();
    const bool sealing = direction == Direction::Seal;
    std::string output(input.size(), '\0');
    int written = 0;
    // The order is OpenSSL's: the label goes in first, with no output buffer, then the text. When
    // unsealing, the expected tag must be set before the final call, which compares it; when
    // sealing, the tag exists only after that call. A failure anywhere ends the chain, and the
    // output is dropped.
    const bool done = cipher && EVP_CipherInit_ex(cipher, EVP_aes_256_gcm(), nullptr, In(key), In(nonce), sealing) &&
                      EVP_CipherUpdate(cipher, nullptr, &written, In(label), Count(label)) &&
                      EVP_CipherUpdate(cipher, Out(output), &written, In(input), Count(input)) &&
                      (sealing || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()) > 0) &&
                      EVP_CipherFinal_ex(cipher, Out(output) + output.size(), &written) > 0 &&
                      (!sealing || EVP_CIPHER_CTX_ctrl(cipher, EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()) > 0);
    return done ? std::optional(std::move(output)) : std::nullopt;
}

} // namespace

Sealer::Sealer(std::filesystem::path keyFile)
    : m_keyFile(std::move(keyFile)), m_key(TryReadFile(m_keyFile).value_or("")) {}

std::string Sealer::Seal(std::string_view label, std::string_view secret) {
    if (m_key.size() != KeySize) {
        std::string key = RandomBytes(KeySize);
        // The key reaches the disk before it is used. If this throws, m_key is unchanged and
        // nothing has been sealed with a key that would be lost.
        WriteFile(m_keyFile, key, Readers::Owner);
        m_key = std::move(key);
    }
    // GCM must not repeat a nonce under one key, so each call draws its own.
    const std::string nonce = RandomBytes(NonceSize);
    std::string tag(TagSize, '\0');
    const std::optional<std::string> body = RunCipher(Direction::Seal, m_key, nonce, label, secret, tag);
    if (!body)
        throw std::runtime_error("a secret could not be sealed");
    return nonce + tag + *body;
}

void Sealer::LoadAhead() {
    // A throwaway key, so that neither m_key nor the key file is touched. The result is dropped;
    // the run only makes OpenSSL set itself up before the first real secret.
    const std::string key = RandomBytes(KeySize);
    std::string tag(TagSize, '\0');
    RunCipher(Direction::Seal, key, RandomBytes(NonceSize), {}, {}, tag);
}

std::optional<std::string> Sealer::Unseal(std::string_view label, std::string_view sealed) const {
    // The least length is 12 + 16 = 28 bytes, which is a sealed empty text; 5 bytes of text make
    // 33.
    if (m_key.size() != KeySize || sealed.size() < NonceSize + TagSize)
        return std::nullopt;
    std::string tag(sealed.substr(NonceSize, TagSize));
    return RunCipher(Direction::Unseal, m_key, sealed.substr(0, NonceSize), label, sealed.substr(NonceSize + TagSize),
                     tag);
}

} // namespace engine
