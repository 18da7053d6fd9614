#pragma once
// A program folder with its skins, a database made by db::CreateDatabase
// (administrator ADMIN with the password "Rahasia") opened as the shared
// connection, and the administrator password in the settings; on either
// engine, SQL of the engine's own beside the program's connection and writes
// made to fail on purpose.
#include <sqlite3.h>

#include <cctype>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "db/schema/PasswordHash.h"
#include "db/schema/Schema.h"
#include "platform/ado/Connection.h"
#include "pos/shell/startup/Connect.h"
#include "tests/pos/ShellFixture.h"
#include "tests/pos/TillDatabase.h"
#include "tests/pos/TillServerDatabase.h"
#include "tests/support/TempDatabase.h"

// A write the tests make fail on purpose: `when` is INSERT, UPDATE or DELETE
// on the table; the condition, if any, is written on the new row with
// bracketed names (NEW.[Room Code] = 'M2').
struct FailingWrite {
    std::string when;
    std::string table;
    std::string condition{};
};

class DatabaseFixture : public ShellFixture {
protected:
    void SetUp() override {
        InstallSkins();
        // On PostgreSQL the settings point the till at a database of the
        // tests' server; the connection string comes from them as at a till.
        if (testsupport::OnPostgres())
            server_.Make(Ini());
        else
            MakeTillDatabase(dir_.file("data.mdb"));
        connect_ = std::make_unique<pos::Connect>();
        ASSERT_TRUE(connect_->Connect_("", 2)) << connect_->mstrErrDescription;
        gAdminPassword = AdminHash();
        QImage skin(200, 120, QImage::Format_RGB32);
        skin.fill(Qt::darkCyan);
        gSkinBack = gSkinBack2 = gSkinBack4 = skin;
    }
    void TearDown() override { connect_.reset(); }

    void Exec(const std::string& sql) { gAdoConnection->Execute(sql); }

    static const std::string& AdminHash() { return tillhash::Supervisor; }

    // Runs the engine's own SQL on the database beside the program's
    // connection: the SQLite statement on SQLite, the PostgreSQL one on the server.
    void Native(const std::string& sqlite, const std::string& postgres) {
        if (testsupport::OnPostgres()) {
            server_.Exec(postgres);
            return;
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dir_.file("data.mdb").c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        const int rc = sqlite3_exec(db, sqlite.c_str(), nullptr, nullptr, &err);
        const std::string message = err ? err : "";
        sqlite3_free(err);
        sqlite3_close(db);
        ASSERT_EQ(rc, SQLITE_OK) << message;
    }

    // Makes the writes fail from now on, on either engine, beside the
    // program's own connection: the tests' way to make one step of a command
    // fail. A trigger raises an error (on PostgreSQL through a function).
    void FailWrites(const std::vector<FailingWrite>& writes) {
        static int n = 0;
        for (const FailingWrite& w : writes) {
            const std::string name = "injected_" + std::to_string(++n);
            // Names are stored folded to lower case on PostgreSQL: [Room Code] is "room code".
            auto pgName = [](std::string s) {
                for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                return s;
            };
            std::string condition;
            const std::regex bracketed(R"(\[([^\]]+)\])");
            auto at = w.condition.cbegin();
            for (std::sregex_iterator m(w.condition.cbegin(), w.condition.cend(), bracketed), end; m != end; ++m) {
                condition.append(at, (*m)[0].first).append("\"" + pgName((*m)[1].str()) + "\"");
                at = (*m)[0].second;
            }
            condition.append(at, w.condition.cend());
            Native("CREATE TRIGGER " + name + " BEFORE " + w.when + " ON \"" + w.table + "\"" +
                       (w.condition.empty() ? "" : " WHEN " + w.condition) +
                       " BEGIN SELECT RAISE(ABORT, 'injected failure'); END;",
                   "CREATE OR REPLACE FUNCTION injected_failure() RETURNS trigger LANGUAGE plpgsql AS "
                   "$$BEGIN RAISE EXCEPTION 'injected failure'; END$$; CREATE TRIGGER " +
                       name + " BEFORE " + w.when + " ON \"" + pgName(w.table) + "\" FOR EACH ROW" +
                       (condition.empty() ? "" : " WHEN (" + condition + ")") + " EXECUTE FUNCTION injected_failure()");
            failing_.emplace_back(name, pgName(w.table));
        }
    }
    void FailWrites(const std::string& when, const std::string& table, const std::string& condition = "") {
        FailWrites({{when, table, condition}});
    }
    // The writes made to fail go through again.
    void AllowWrites() {
        for (const auto& [name, table] : failing_)
            Native("DROP TRIGGER " + name, "DROP TRIGGER " + name + " ON \"" + table + "\"");
        failing_.clear();
    }

    // SQLite: another till's write transaction holds the database file until
    // it is rolled back; the program's connection waits only a second for it.
    static ado::ConnectionPtr OtherTillHoldsTheFile() {
        gAdoConnection->setCommandTimeout(1);
        auto otherTill = ado::Connection::Create();
        otherTill->Open(gAdoConnection->ConnectionString());
        otherTill->BeginTrans();
        otherTill->Execute("UPDATE Inventory SET [Quantity in Stock]=[Quantity in Stock]");
        return otherTill;
    }

    TillServerDatabase server_;  // PostgreSQL: dropped after the connection below
    std::unique_ptr<pos::Connect> connect_;

private:
    std::vector<std::pair<std::string, std::string>> failing_;  // triggers made by FailWrites, with their table
};
