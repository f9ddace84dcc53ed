#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

// The path in a form the system takes at any length: on Windows the \\?\ form of the full path, as the C
// runtime under std::filesystem and the streams there stops at the old limit of 260 characters.
inline std::filesystem::path AnyLength(const std::filesystem::path& path)
{
#ifdef _WIN32
    return L"\\\\?\\" + std::filesystem::absolute(path).make_preferred().native();
#else
    return path;
#endif
}

inline std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(AnyLength(path), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// The path as the program's messages show it.
inline std::string Utf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

// Calls `visit` with the name of each entry of `folder` and whether it is a folder. On Windows the
// system's own listing, as the runtime's cannot list folders past the old limit.
inline void VisitEntries(const std::filesystem::path& folder,
                         const std::function<void(const std::filesystem::path&, bool)>& visit)
{
#ifdef _WIN32
    WIN32_FIND_DATAW entry;
    const HANDLE find = FindFirstFileW((AnyLength(folder).native() + L"\\*").c_str(), &entry);
    if (find == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::wstring name = entry.cFileName;
        if (name != L"." && name != L"..")
            visit(name, (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0);
    } while (FindNextFileW(find, &entry));
    FindClose(find);
#else
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        visit(entry.path().filename(), entry.is_directory());
#endif
}

// The names in a folder, sorted.
inline std::vector<std::string> Entries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    VisitEntries(folder, [&](const std::filesystem::path& name, bool) { names.push_back(Utf8(name)); });
    std::sort(names.begin(), names.end());
    return names;
}

inline void RemoveAll(const std::filesystem::path& folder)
{
#ifdef _WIN32
    VisitEntries(folder, [&](const std::filesystem::path& name, bool isFolder) {
        if (isFolder)
            RemoveAll(folder / name);
        else
            DeleteFileW(AnyLength(folder / name).c_str());
    });
    RemoveDirectoryW(AnyLength(folder).c_str());
#else
    std::filesystem::remove_all(folder);
#endif
}

// A fresh, empty folder for each test, named after it, removed afterwards whatever the test left in it.
class TemporaryFolderTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("parvenix-") + test->test_suite_name() + "-" + test->name() + "-" +
                           std::to_string(std::random_device{}());
        std::replace(name.begin(), name.end(), '/', '-'); // from the names of parameterised tests
        folder_ = std::filesystem::temp_directory_path() / name;
        RemoveAll(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { RemoveAll(folder_); }

    std::filesystem::path folder_;
};
