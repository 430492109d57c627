/*
 * Draws random ids, hashes text and loads the key that goes into public player ids. Ids and
 * digests leave as lower-case hex through one helper, which gives secret ids and cut HMACs the
 * same 32-digit shape. The key itself stays raw bytes, ready to be passed to publicPlayerId.
 */
#include "server/src/Secrets.h"

#include <openssl/hmac.h>
#include <openssl/sha.h>

#include <fcntl.h>
#include <sys/random.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace leaderboard {

namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kIdBytes = 16;

std::string hex(const unsigned char* bytes, std::size_t size)
{
    static const char kDigits[] = "0123456789abcdef";
    std::string text(size * 2, '0');
    for (std::size_t i = 0; i < size; ++i) {
        // The high half comes first: byte 0xaf becomes "af".
        text[2 * i] = kDigits[bytes[i] >> 4];
        text[2 * i + 1] = kDigits[bytes[i] & 15];
    }
    return text;
}

} // namespace

bool randomBytes(void* out, std::size_t size)
{
    auto* bytes = static_cast<unsigned char*>(out);
    std::size_t done = 0;
    while (done < size) {
        // The call may give fewer bytes than asked or be interrupted by a signal, so the loop asks
        // for the rest until the buffer is full.
        ssize_t got = getrandom(bytes + done, size - done, 0);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

std::string newSecretId()
{
    unsigned char bytes[kIdBytes];
    return randomBytes(bytes, sizeof bytes) ? hex(bytes, sizeof bytes) : std::string();
}

bool isSecretIdShape(const std::string& text)
{
    if (text.size() != 2 * kIdBytes) {
        return false;
    }
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

std::string sha256Hex(const std::string& text)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest);
    return hex(digest, sizeof digest);
}

std::string hmacId(const std::string& key, const std::string& message)
{
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(message.data()),
         message.size(), digest, &length);
    return hex(digest, kIdBytes);
}

int dayOf(int64_t ms)
{
    constexpr int64_t kDayMs = 86400000;
    // Division rounds towards zero, so times before 1970 are shifted first: -1 ms gives -86400000
    // / 86400000 = -1, where plain division would give day 0.
    return static_cast<int>(ms >= 0 ? ms / kDayMs : (ms - kDayMs + 1) / kDayMs);
}

std::string publicPlayerId(const std::string& key, int day, int64_t playerId)
{
    // The slash keeps the pairs apart: without it, day 1 with player 23 and day 12 with player 3
    // would hash the same text.
    return hmacId(key, std::to_string(day) + "/" + std::to_string(playerId));
}

bool loadOrCreateKey(const std::string& path, std::string& key, std::string& error)
{
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // A new key is made only when the file is missing. Other failures, such as a refused
    // permission, leave the existing key alone.
    if (fd < 0 && errno == ENOENT) {
        unsigned char bytes[kKeyBytes];
        // O_EXCL: two instances starting at once must not both write a key.
        int out = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (out >= 0) {
            bool written = randomBytes(bytes, sizeof bytes) && write(out, bytes, sizeof bytes) == sizeof bytes;
            // fsync stands first so that it runs whatever `written` holds; its failure counts as a
            // failed write.
            written = fsync(out) == 0 && written;
            close(out);
            if (!written) {
                // A partial file left behind would be refused as too short at the next start.
                unlink(path.c_str());
                error = "cannot write the key file " + path;
                return false;
            }
        }
        fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    }
    if (fd < 0) {
        error = "cannot open the key file " + path + ": " + std::strerror(errno);
        return false;
    }
    char buffer[256];
    ssize_t got = read(fd, buffer, sizeof buffer);
    close(fd);
    // Compared as signed, so that the -1 of a failed read counts as too short.
    if (got < static_cast<ssize_t>(kKeyBytes)) {
        error = "the key file " + path + " holds fewer than 32 bytes";
        return false;
    }
    key.assign(buffer, static_cast<std::size_t>(got));
    return true;
}

} // namespace leaderboard
