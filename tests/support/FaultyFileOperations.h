#pragma once

#include "FileOperations.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

// What a save throws where it stops at once, the way it would if the card were pulled or the program
// killed: nothing after it runs, so nothing is cleaned up either.
struct TSaveStopped
{
};

// The real file system, except that one chosen call, of any kind, fails with a chosen error, the way a
// full, read-only or failing card would. Writes can also be cut short after a number of bytes, a file
// read back can come back changed, and a save can be stopped dead; the calls that change the medium are
// counted, and the handles open and closed followed.
class TFaultyFileOperations final : public TFileOperations
{
public:
    enum class TCall
    {
        CreateTemporary,
        WriteSome,
        Flush,
        Close,
        Rename,
        Remove,
        FlushFolder,
        ReadSmallFile,
        ReadBack,
        ListFolder,
        CheckFolder
    };

    // Fails the `occurrence`-th call (counting from 1) of the given kind.
    void FailOn(TCall call, int occurrence, std::errc error)
    {
        failing_ = call;
        occurrence_ = occurrence;
        error_ = std::make_error_code(error);
    }

    // Throws TSaveStopped from the `occurrence`-th call of the given kind instead of making it.
    void StopOn(TCall call, int occurrence)
    {
        FailOn(call, occurrence, std::errc{});
        stop_ = true;
    }

    // The `occurrence`-th file read back is changed by `change` on the medium just before it is read, as on
    // a card that stores something else than it accepts; the read itself is the system's, with its limit.
    void ChangeReadBack(int occurrence, std::function<void(std::string&)> change)
    {
        changedReadBack_ = occurrence;
        change_ = std::move(change);
    }

    // Accepts this many bytes in all; any write past them fails with "No space left on device".
    void AcceptBytes(std::size_t bytes) { space_ = bytes; }

    // How many calls were made that create, write, rename or remove something.
    [[nodiscard]] int Writes() const { return writes_; }

    // Every path a temporary file was created at.
    [[nodiscard]] const std::vector<std::filesystem::path>& Temporaries() const { return temporaries_; }

    // How many handles are open now, and how many times a handle was closed that was not open.
    [[nodiscard]] std::size_t OpenHandles() const { return open_.size(); }
    [[nodiscard]] int ClosedTwice() const { return closedTwice_; }

    std::error_code CreateTemporary(const std::filesystem::path& target, Handle& handle,
                                    std::filesystem::path& created) override
    {
        ++writes_;
        if (auto error = Fault(TCall::CreateTemporary))
            return error;
        const auto error = real_.CreateTemporary(target, handle, created);
        if (!error) {
            temporaries_.push_back(created);
            open_.insert(handle);
        }
        return error;
    }

    std::error_code WriteSome(Handle handle, const char* data, std::size_t size,
                              std::size_t& written) override
    {
        ++writes_;
        if (auto error = Fault(TCall::WriteSome))
            return error;
        if (space_ == 0)
            return std::make_error_code(std::errc::no_space_on_device);
        const auto error = real_.WriteSome(handle, data, std::min(size, space_), written);
        space_ -= error ? 0 : written;
        return error;
    }

    std::error_code Flush(Handle handle) override
    {
        if (auto error = Fault(TCall::Flush))
            return error;
        return real_.Flush(handle);
    }

    std::error_code Close(Handle handle) override
    {
        // Closed already, its number may by now be another file's: that one is left alone.
        if (open_.erase(handle) == 0) {
            ++closedTwice_;
            return std::make_error_code(std::errc::bad_file_descriptor);
        }
        // A failing close still releases the handle, as the system's does.
        const auto real = real_.Close(handle);
        if (auto error = Fault(TCall::Close))
            return error;
        return real;
    }

    std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to) override
    {
        ++writes_;
        if (auto error = Fault(TCall::Rename))
            return error;
        return real_.Rename(from, to);
    }

    std::error_code Remove(const std::filesystem::path& path) override
    {
        ++writes_;
        if (auto error = Fault(TCall::Remove))
            return error;
        return real_.Remove(path);
    }

    std::error_code FlushFolder(const std::filesystem::path& folder) override
    {
        if (auto error = Fault(TCall::FlushFolder))
            return error;
        return real_.FlushFolder(folder);
    }

    std::error_code ReadSmallFile(const std::filesystem::path& path, std::size_t limit,
                                  std::string& bytes) override
    {
        if (auto error = Fault(TCall::ReadSmallFile))
            return error;
        return real_.ReadSmallFile(path, limit, bytes);
    }

    std::error_code ReadBack(const std::filesystem::path& path, std::size_t limit,
                             std::string& bytes) override
    {
        if (auto error = Fault(TCall::ReadBack))
            return error;
        if (--changedReadBack_ == 0) {
            std::string stored;
            (void)real_.ReadSmallFile(path, SIZE_MAX, stored);
            change_(stored);
            std::ofstream(path, std::ios::binary | std::ios::trunc) << stored;
        }
        return real_.ReadBack(path, limit, bytes);
    }

    std::error_code ListFolder(const std::filesystem::path& folder,
                               std::vector<std::filesystem::path>& names) override
    {
        if (auto error = Fault(TCall::ListFolder))
            return error;
        return real_.ListFolder(folder, names);
    }

    bool WriteProtected(const std::filesystem::path& file) override { return real_.WriteProtected(file); }

    std::error_code CheckFolder(const std::filesystem::path& folder) override
    {
        if (auto error = Fault(TCall::CheckFolder))
            return error;
        return real_.CheckFolder(folder);
    }

private:
    std::error_code Fault(TCall call)
    {
        if (call == failing_ && --occurrence_ == 0) {
            if (stop_)
                throw TSaveStopped{};
            return error_;
        }
        return {};
    }

    TFileOperations& real_ = SystemFileOperations();
    TCall failing_ = TCall::CreateTemporary;
    int occurrence_ = 0;
    std::error_code error_;
    bool stop_ = false;
    int changedReadBack_ = 0;
    std::function<void(std::string&)> change_;
    std::size_t space_ = SIZE_MAX;
    std::vector<std::filesystem::path> temporaries_;
    std::set<Handle> open_;
    int closedTwice_ = 0;
    int writes_ = 0;
};
