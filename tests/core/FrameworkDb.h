#pragma once
// A fresh database built from db/ in a temporary folder, lent to the library
// as its shared connection, with every message box recorded.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

#include "core/framework/Connect.h"
#include "core/framework/SharedConnection.h"
#include "core/framework/TableDef.h"
#include "db/schema/Schema.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Conversions.h"
#include "platform/win/DialogRecorder.h"
#include "tests/support/TempDatabase.h"
#include "tests/support/TempDir.h"

namespace fwtest {

// One database file per test run, built once; each test works on a copy.
inline const std::string& TemplateDatabase() {
    static testsupport::TempDir dir;
    static const std::string path = [] {
        std::string p = dir.file("template.mdb");
        db::CreateDatabase(p);
        return p;
    }();
    return path;
}

// A schema of just the given classes' tables.
inline db::Schema SchemaOf(std::initializer_list<const tol::TableDef*> defs) {
    db::Schema s;
    for (const tol::TableDef* d : defs) {
        std::vector<std::string> statements = d->CreateStatements();
        db::TableDef t;
        t.name = d->table;
        t.ddl = statements.front();
        t.indexes.assign(statements.begin() + 1, statements.end());
        s.AddTable(std::move(t));
    }
    return s;
}

class FrameworkDb : public ::testing::Test {
protected:
    void SetUp() override {
        conn = ado::Connection::Create();
        if (testsupport::OnPostgres()) {
            // The test's own copy of the new database on the tests' server.
            static int next = 0;
            serverName = "core_" + std::to_string(::getpid()) + "_" + std::to_string(++next);
            conn->Open(testsupport::PostgresCopyOfTemplate(serverName, "tolbase_template"));
        } else {
            std::filesystem::copy_file(TemplateDatabase(), dir.file("data.mdb"));
            conn->Open(tol::Connect::BuildConnectionString(dir.path()));
        }
        tol::gobjConnection.replace(conn);
        rec.emplace(win::DialogRecorder::Install());
        rt::SetClock(rt::DateTime::fromParts(2026, 12, 14, 9, 30, 15));
    }
    void TearDown() override {
        rt::SetClock(std::nullopt);
        rec.reset();
        tol::gobjConnection.reset();
        try {
            conn->Close();
            if (!serverName.empty()) testsupport::PostgresDropDatabase(serverName);
        } catch (const std::exception&) {
        }
    }

    // Runs a statement on the test's own connection.
    void Exec(const std::string& sql) { conn->Execute(sql); }
    // The first column of the first row of a query.
    rt::Variant Scalar(const std::string& sql) {
        auto rs = conn->Execute(sql);
        rt::Variant v = rs->EOF_() ? rt::Variant() : rs->Fields(0L).Value();
        rs->Close();
        return v;
    }
    long RowCount(const std::string& table) { return rt::CLng(Scalar("Select Count(*) From [" + table + "]")); }
    win::DialogRecorder& Boxes() { return **rec; }

    testsupport::TempDir dir;
    std::string serverName;  // the test's database on PostgreSQL
    ado::ConnectionPtr conn;
    std::optional<win::DialogRecorder::Guard> rec;
};

// The error box's text as the library builds it.
inline std::string ErrorBoxTail(const std::string& module, const std::string& function) {
    return "\r\nModule:" + module + "\r\nFunction:" + function;
}

}  // namespace fwtest
