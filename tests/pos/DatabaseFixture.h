#pragma once
// A program folder with its skins, a database made by db::CreateDatabase
// (administrator ADMIN with the password "Rahasia") opened as the shared
// connection, and the administrator password in the settings.
#include "db/schema/PasswordHash.h"
#include "db/schema/Schema.h"
#include "tests/pos/TillDatabase.h"
#include "pos/shell/startup/Connect.h"
#include "tests/pos/ShellFixture.h"
#include "tests/pos/TillServerDatabase.h"
#include "tests/support/TempDatabase.h"

class DatabaseFixture : public ShellFixture {
protected:
    void SetUp() override {
        InstallSkins();
        // On PostgreSQL the settings point the till at a database of the
        // tests' server; the connection string comes from them as at a till.
        if (testsupport::OnPostgres()) server_.Make(Ini());
        else MakeTillDatabase(dir_.file("data.mdb"));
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

    TillServerDatabase server_;  // PostgreSQL: dropped after the connection below
    std::unique_ptr<pos::Connect> connect_;
};
