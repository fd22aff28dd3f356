/*
 * Wraps OpenSSL's digests and random source, and writes bytes as base64 or hexadecimal text,
 * sizing each result before OpenSSL fills it.
 */
#include "platform/crypto.hpp"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <stdexcept>

namespace platform {
namespace {

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}
unsigned char* bufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

} // namespace

std::string hmacSha1(std::string_view key, std::string_view message) {
    std::string digest(SHA_DIGEST_LENGTH, '\0');
    const char* keyBytes = key.empty() ? "" : key.data(); // a null key would mean "the previous one"
    if (!HMAC(EVP_sha1(), keyBytes, static_cast<int>(key.size()), bytesOf(message), message.size(), bufferOf(digest),
              nullptr)) {
        throw std::runtime_error("HMAC-SHA1 is not available");
    }
    return digest;
}

std::string sha256(std::string_view message) {
    std::string digest(SHA256_DIGEST_LENGTH, '\0');
    SHA256(bytesOf(message), message.size(), bufferOf(digest));
    return digest;
}

std::string randomBytes(std::size_t count) {
    std::string bytes(count, '\0');
    // Failure throws, so the zeros that fill the buffer are never returned as random bytes.
    if (RAND_bytes(bufferOf(bytes), static_cast<int>(count)) != 1) throw std::runtime_error("no source of randomness");
    return bytes;
}

std::string base64(std::string_view bytes) {
    // Each group of up to three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    // `EVP_EncodeBlock` also writes a closing zero, which falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string hexadecimal(std::string_view bytes) {
    constexpr std::string_view DIGITS = "0123456789abcdef";
    std::string text;
    // The byte must be unsigned, since a negative one would shift to a negative index. 0xAF gives
    // 10 and 15, hence "af".
    for (const unsigned char byte : bytes) text += {DIGITS[byte >> 4], DIGITS[byte & 15]};
    return text;
}

} // namespace platform
