#pragma once
// A fresh program folder per test (NUVERO_HOME), the dialog recorder in
// place of message boxes, and the program's globals and error log as at a
// new start.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/win/DialogRecorder.h"
#include "pos/shell/startup/modError.h"
#include "pos/shell/startup/modGlobal.h"
#include "pos/shell/startup/modMain.h"
#include "tests/support/ScopedEnv.h"
#include "tests/support/TempDir.h"

class ShellFixture : public ::testing::Test {
protected:
    ShellFixture()
        : home_("NUVERO_HOME", dir_.path()),
          drive_("NUVERO_DRIVE_ROOT", nullptr),
          lang_("LC_ALL", "en_US.UTF-8"),
          rec_(win::DialogRecorder::Install()) {
        modGlobal::ResetGlobals();
        modMain::ClearEnd();  // a test that ended the program leaves nothing to the next
        modError::CloseLog();
    }
    ~ShellFixture() override {
        gCoreConnect.reset();
        gConnect.reset();
        gAdoConnection.reset();
        modError::CloseLog();
        modGlobal::ResetGlobals();
    }

    std::string Ini() const { return dir_.file("tolvane.ini"); }
    std::string IniText() const { return ReadFile(Ini()); }
    void WriteIniText(const std::string& text) const { std::ofstream(Ini(), std::ios::binary) << text; }
    // The settings file as a till may find it: there, but read-only (or writable again).
    void SetIniReadOnly(bool readOnly) const {
        using std::filesystem::perms;
        if (!std::filesystem::exists(Ini())) WriteIniText("");
        std::filesystem::permissions(Ini(), readOnly ? perms::owner_read | perms::group_read | perms::others_read
                                                     : perms::owner_read | perms::owner_write);
    }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    // Copies the program's skin pictures and logo into the program folder.
    void InstallSkins() const {
        const std::string src = SkinFolder();
        ASSERT_FALSE(src.empty()) << "resources/skin not found";
        for (const char* f : {"back.gif", "back2.gif", "back3.gif", "back4.gif", "logo.bmp"})
            std::filesystem::copy_file(src + "/" + f, dir_.file(f), std::filesystem::copy_options::overwrite_existing);
    }

    // The message boxes the cashier read, in order (the input boxes left out).
    std::vector<std::string> Told() const {
        std::vector<std::string> told;
        for (const win::ShownBox& box : rec_->Shown())
            if (box.kind == win::ShownBox::Message) told.push_back(box.prompt);
        return told;
    }

    // resources/skin of the source tree.
    static std::string SkinFolder() { return std::string(NUVERO_SOURCE_DIR) + "/resources/skin"; }

    testsupport::TempDir dir_;
    testsupport::ScopedEnv home_;
    testsupport::ScopedEnv drive_;
    testsupport::ScopedEnv lang_;
    win::DialogRecorder::Guard rec_;
};
