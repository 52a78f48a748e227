/*
 * Makes the folder on construction and deletes it on destruction; copying is deleted, so two
 * objects never remove the same folder.
 */
#pragma once
// A fresh folder under the system's temporary directory, removed with its contents.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace qb::testing {

struct TempFolder {
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarnball-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a temporary folder";
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        // Gives the owner full rights again first: a test that took write access away would
        // otherwise keep remove_all from emptying the folder.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(path, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::filesystem::path path;
};

}  // namespace qb::testing
