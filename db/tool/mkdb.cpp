// tolbase-mkdb: creates a new database file with its starter rows.
//   tolbase-mkdb <file> [--force]
//   tolbase-mkdb "Provider=PostgreSQL;Host=...;Database=...;User ID=..."
// Refuses to replace an existing file unless --force is given, and a file on
// a network filesystem (as the till refuses one). A database on a server
// must exist and be empty; it gets every table, view and starter row. Exit
// status 0 on success, 1 on a failure (nothing is left behind), 2 on a wrong call.
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "db/schema/Schema.h"
#include "platform/ado/NetworkFilesystem.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Strings.h"

namespace {

int Usage() {
    std::cerr << "Pemakaian: tolbase-mkdb <file database> [--force]\n"
                 "Membuat file database baru. --force menimpa file yang sudah ada.\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string path;
    db::CreateOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--force") == 0)
            options.overwrite = true;
        else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
            return Usage();
        else if (argv[i][0] == '-' || !path.empty())
            return Usage();
        else
            path = argv[i];
    }
    if (path.empty()) return Usage();
    if (!rt::EqualsNoCase(path.substr(0, 9), "Provider=")) {
        const std::string folder = std::filesystem::absolute(path).parent_path().string();
        const std::string kind = ado::NetworkFilesystemOf(folder);
        if (!kind.empty()) {
            std::cerr << "Database tidak dibuat: " << folder << " berada di sistem file jaringan (" << kind
                      << "). Di sana SQLite dapat kehilangan data tanpa pesan.\n"
                         "Untuk beberapa kasir di beberapa komputer, buat database di server PostgreSQL: "
                         "tolbase-mkdb \"Provider=PostgreSQL;Host=...;Database=...;User ID=...\"\n";
            return 1;
        }
    }

    try {
        db::CreateDatabase(path, options);
    } catch (const rt::Error& e) {
        if (e.Number == 58)
            std::cerr << "File sudah ada: " << path << " (pakai --force untuk menimpa)\n";
        else
            std::cerr << "Database tidak dapat dibuat: " << e.Description
                      << (e.Source.empty() ? "" : " [" + e.Source + "]") << "\n";
        return 1;
    }
    std::cout << "Database dibuat: " << path << "\n";
    return 0;
}
