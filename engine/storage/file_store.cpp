/*
 * Reads, replaces, deletes and renames files under one folder, using POSIX calls where durability
 * or exact errors matter. Each public operation first passes its name through resolve(), which
 * checks the text and joins it to the folder, and goes no further when that fails. Writing and
 * moving aside share renameFile() and syncFolder(), while the injected faults act inside the write
 * steps and the rename. The private steps hand back an empty string for success, and the public
 * method turns any other text into a logged failure.
 */
#include "engine/storage/file_store.h"

#include "engine/base/log.h"

#include <cerrno>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Reads errno at the moment of the call, so call it before anything else that may change errno.
std::string errnoText() { return std::error_code(errno, std::generic_category()).message(); }

template <class T>
Result<T> failure(std::string_view action, const std::filesystem::path& path, std::string_view reason) {
    std::string text = "cannot " + std::string(action) + " " + path.string() + ": " + std::string(reason);
    Log::warning("[FileStore] " + text);
    return Result<T>::failure(std::move(text));
}

// Reports whether a name stays inside the folder; the reason when not.
std::string_view nameProblem(std::string_view name) {
    if (name.empty()) return "empty name";
    if (name.front() == '/') return "absolute path";
    if (name.find('\0') != std::string_view::npos) return "NUL in name";
    // Walks the name one segment at a time: "cloud/slot1" yields "cloud", then "slot1". A doubled
    // or trailing slash, as in "a//b" or "a/", yields an empty segment and is refused.
    std::size_t start = 0;
    while (true) {
        std::size_t slash = name.find('/', start);
        std::string_view segment = name.substr(start, slash == std::string_view::npos ? slash : slash - start);
        if (segment.empty()) return "empty path segment";
        if (segment == "..") return "\"..\" escapes the folder";
        if (segment == ".") return "\".\" segment";
        if (slash == std::string_view::npos) return {};
        start = slash + 1;
    }
}

bool anythingAt(const std::filesystem::path& path) {
    std::error_code ec;
    // symlink_status does not follow links, so a dangling link still counts as taken; a rename
    // onto it would replace it.
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// The rename is already done when this runs, so a failure here is only a
// weaker durability promise, not a lost file: warn and go on.
void syncFolder(const std::filesystem::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        Log::warning("[FileStore] cannot sync folder " + folder.string() + ": " + errnoText());
    }
    if (fd >= 0) ::close(fd);
}

}  // namespace

FileStore::FileStore(std::filesystem::path folder) : mFolder(std::move(folder)) {}

Result<std::filesystem::path> FileStore::resolve(std::string_view name, std::string_view action) const {
    std::string_view problem = nameProblem(name);
    if (!problem.empty()) {
        std::string text = "cannot " + std::string(action) + " \"" + std::string(name) + "\" in " +
                           mFolder.string() + ": " + std::string(problem);
        Log::warning("[FileStore] " + text);
        return Result<std::filesystem::path>::failure(std::move(text));
    }
    return Result<std::filesystem::path>::success(mFolder / std::filesystem::path(name));
}

bool FileStore::exists(std::string_view name) const {
    Result<std::filesystem::path> path = resolve(name, "look for");
    std::error_code ec;
    // The test of path comes first because value() asserts on a failed result. A refused name
    // therefore gives false, after resolve() has logged it.
    return path && std::filesystem::is_regular_file(path.value(), ec);
}

Result<std::vector<std::uint8_t>> FileStore::read(std::string_view name) const {
    using Bytes = Result<std::vector<std::uint8_t>>;
    Result<std::filesystem::path> resolved = resolve(name, "read");
    if (!resolved) return Bytes::failure(resolved.error());
    const std::filesystem::path& path = resolved.value();

    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return failure<std::vector<std::uint8_t>>("read", path, errnoText());
    struct stat info {};
    // Asks the open descriptor, not the path, so type and size belong to the very file being read.
    // Opening a folder read-only can succeed, and this test is what turns it away.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return failure<std::vector<std::uint8_t>>("read", path, "not a regular file");
    }
    std::vector<std::uint8_t> bytes(std::size_t(info.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // Taken before close(), which may overwrite errno.
            std::string reason = errnoText();
            ::close(fd);
            return failure<std::vector<std::uint8_t>>("read", path, reason);
        }
        if (got == 0) break;  // shrank since fstat; keep what is there
        done += std::size_t(got);
    }
    // Drops the unread tail: if fstat said 100 bytes and the file ended after 60, the result holds
    // 60.
    bytes.resize(done);
    ::close(fd);
    return Bytes::success(std::move(bytes));
}

std::string FileStore::writeAll(int fd, std::span<const std::uint8_t> bytes) const {
    std::size_t limit = bytes.size();
    // The fault only bites below the full size. With 8 bytes to write, a limit of 3 writes 3 and
    // then reports an error, while a limit of 8 or more writes everything and succeeds.
    if (mFaults.failWriteAfterBytes && *mFaults.failWriteAfterBytes < limit) limit = *mFaults.failWriteAfterBytes;
    std::size_t done = 0;
    while (done < limit) {
        // write() may accept fewer bytes than asked, so the loop carries on from the count done so
        // far.
        ssize_t put = ::write(fd, bytes.data() + done, limit - done);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return "write: " + errnoText();
        done += std::size_t(put);
    }
    if (limit < bytes.size()) return "write: injected failure after " + std::to_string(limit) + " bytes";
    return {};
}

std::string FileStore::renameFile(const std::filesystem::path& from, const std::filesystem::path& to) const {
    if (mFaults.failRename) return "rename: injected failure";
    if (std::rename(from.c_str(), to.c_str()) != 0) return "rename: " + errnoText();
    return {};
}

Status FileStore::write(std::string_view name, std::span<const std::uint8_t> bytes) {
    Result<std::filesystem::path> resolved = resolve(name, "write");
    if (!resolved) return Status::failure(resolved.error());
    const std::filesystem::path& path = resolved.value();

    std::error_code ec;
    // Uses the target's parent, not just mFolder, because a name such as "cloud/slot1" needs its
    // subfolder too.
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) return failure<void>("write", path, "cannot create folder: " + ec.message());

    std::filesystem::path temp = path;
    temp += ".writing";
    // O_TRUNC empties a temporary left by a process that stopped halfway, so its old bytes cannot
    // trail the new ones.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return failure<void>("write", path, "cannot create " + temp.string() + ": " + errnoText());

    // From here the first problem is kept and later steps are skipped, except close(), which has
    // to run either way.
    std::string problem = writeAll(fd, bytes);
    if (problem.empty() && mFaults.failSync) problem = "fsync: injected failure";
    // The data must reach the disk before the rename; otherwise a power cut could leave the final
    // name on a file with missing contents.
    if (problem.empty() && ::fsync(fd) != 0) problem = "fsync: " + errnoText();
    // close() stands first in the condition so the descriptor is released even after an earlier
    // failure, whose text is then kept.
    if (::close(fd) != 0 && problem.empty()) problem = "close: " + errnoText();
    if (problem.empty()) problem = renameFile(temp, path);
    if (!problem.empty()) {
        ::unlink(temp.c_str());
        return failure<void>("write", path, problem);
    }
    // The new name is an entry in the folder, so the folder needs its own sync for the rename to
    // survive a power cut.
    syncFolder(path.parent_path());
    return Status::success();
}

Status FileStore::remove(std::string_view name) {
    Result<std::filesystem::path> resolved = resolve(name, "delete");
    if (!resolved) return Status::failure(resolved.error());
    if (::unlink(resolved.value().c_str()) != 0 && errno != ENOENT) {
        return failure<void>("delete", resolved.value(), errnoText());
    }
    return Status::success();
}

Result<std::string> FileStore::moveAside(std::string_view name, std::string_view suffix) {
    Result<std::filesystem::path> resolved = resolve(name, "move aside");
    if (!resolved) return Result<std::string>::failure(resolved.error());
    const std::filesystem::path& path = resolved.value();
    // A slash would let the suffix point the new name into another folder.
    if (suffix.empty() || suffix.find('/') != std::string_view::npos) {
        return failure<std::string>("move aside", path, "suffix \"" + std::string(suffix) + "\" is not a plain suffix");
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return failure<std::string>("move aside", path, "no such file");

    const std::string base = std::string(name) + std::string(suffix);
    std::string aside = base;
    // With "score.dat" and ".bad", if score.dat.bad and score.dat.bad.1 are taken, the result is
    // score.dat.bad.2.
    for (int n = 1; anythingAt(mFolder / aside); ++n) aside = base + "." + std::to_string(n);

    std::string problem = renameFile(path, mFolder / aside);
    if (!problem.empty()) return failure<std::string>("move aside", path, problem);
    // The suffix holds no slash, so the old and new names share this folder and one sync covers
    // both.
    syncFolder(path.parent_path());
    Log::info("[FileStore] moved " + path.string() + " aside to " + aside);
    return Result<std::string>::success(std::move(aside));
}

}  // namespace engine
