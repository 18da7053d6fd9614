#pragma once
// A benchmark's database file in a folder of its own under the temporary
// folder, removed with the object at the end of the run.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "platform/ado/Connection.h"

namespace benchfile {

struct ScratchDatabase {
    std::string folder;
    std::string path;

    explicit ScratchDatabase(const char* prefix) {
        std::string tmpl = (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
        folder = ::mkdtemp(tmpl.data()) ? tmpl : std::string(".");
        path = folder + "/data.mdb";
    }
    ~ScratchDatabase() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    ScratchDatabase(const ScratchDatabase&) = delete;
    ScratchDatabase& operator=(const ScratchDatabase&) = delete;

    ado::ConnectionPtr connect() const {
        ado::ConnectionPtr c = ado::Connection::Create();
        c->Open("Provider=Microsoft.Jet.OLEDB.4.0;User ID=Admin;Data Source=" + path + ";Mode=Share Deny None");
        return c;
    }
};

}  // namespace benchfile
