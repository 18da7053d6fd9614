// The entity and list pattern, run over every declared class: a class joins
// these cases by being declared (TOL_DEFINE_RECORD).
#include <algorithm>

#include "core/framework/Globals.h"
#include "core/framework/SqlQuote.h"
#include "core/framework/TableRecord.h"
#include "platform/ado/Provider.h"
#include "platform/com/Registry.h"
#include "platform/runtime/Regional.h"
#include "platform/runtime/Strings.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::ColType;
using tol::TableDef;
using tol::TableRecord;
using tol::TableRecordPtr;

// A value of the column's type that differs from its Clear value and, with
// `n`, from other rows' values.
rt::Variant Sample(ColType t, int n) {
    switch (t) {
    case ColType::Text: return rt::Variant("v" + std::to_string(n));
    case ColType::Integer: return rt::Variant(int16_t(10 + n));
    case ColType::Long: return rt::Variant(int32_t(1000 + n));
    case ColType::Single: return rt::Variant(1.5f + static_cast<float>(n));
    case ColType::Double: return rt::Variant(2.25 + n);
    case ColType::Currency: return rt::Variant(rt::Currency::fromRaw(123456 + n));
    case ColType::Boolean: return rt::Variant(true);
    case ColType::Date: return rt::Variant(rt::DateTime::fromParts(2024, 3, 1 + n, 10, 20, 30));
    case ColType::Variant: return rt::Variant(int32_t(70 + n));
    }
    return rt::Variant();
}

// The key values the cases use.
rt::Variant Key(const TableDef& d, int n) { return Sample(d.keyColumn().type, n); }

bool Writable(const TableDef& d, size_t i) {
    const auto& c = d.columns[i];
    return !c.has(tol::colNoSave) && !c.has(tol::colNoLoad) && !c.has(tol::colNotInTable) &&
           !(static_cast<int>(i) == d.key && d.decl.keyAutoNumber);
}

// The first column after the key that Save writes and Load reads; -1 when none.
int OtherColumn(const TableDef& d) {
    for (size_t i = 0; i < d.columns.size(); ++i)
        if (static_cast<int>(i) != d.key && Writable(d, i)) return static_cast<int>(i);
    return -1;
}

TableRecordPtr Filled(const TableDef& d, int n) {
    TableRecordPtr o = d.create();
    for (size_t i = 0; i < d.columns.size(); ++i)
        if (!d.columns[i].has(tol::colNotInTable)) o->Let(static_cast<int>(i), Sample(d.columns[i].type, n));
    return o;
}

class Conformance : public fwtest::FrameworkDb {
protected:
    // Runs the case once for every declared class, each on its own table of
    // the test's database, made afresh and empty (no starter rows, nothing
    // another class sharing the table left behind).
    template <class F>
    void ForEachClass(F check) {
        for (const TableDef* d : tol::AllTableDefs()) {
            SCOPED_TRACE(d->className);
            if (const db::TableDef* t = db::Schema::Registered().FindTable(d->table)) {
                try {
                    Exec("DROP TABLE [" + d->table + "]");
                } catch (const rt::Error&) {
                }
                Exec(t->ddl);
                for (const auto& index : t->indexes) Exec(index);
            }
            Boxes().Clear();
            check(*d);
        }
    }
    long Rows(const TableDef& d) { return RowCount(d.table); }
    // Stores a row through the class and gives back its key.
    rt::Variant Store(const TableDef& d, int n) {
        TableRecordPtr o = Filled(d, n);
        EXPECT_TRUE(o->Save());
        return o->Value(d.key);
    }
    std::string KeyWhere(const TableDef& d, const rt::Variant& key) {
        return " WHERE a.[" + d.keyColumn().name + "]=" + tol::SqlLiteral(key, d.keyColumn().type);
    }
};

TEST_F(Conformance, StatementsAndFieldNamesFollowTheDeclaration) {
    ForEachClass([&](const TableDef& d) {
        const std::string t = d.table, k = d.keyColumn().name;
        EXPECT_EQ(d.loadSql, "Select * From [" + t + "] a WHERE a.[" + k + "]=");
        EXPECT_EQ(d.saveSql, "Select * FROM [" + t + "] a WHERE  a.[" + k + "]=");
        EXPECT_EQ(d.listSql, "Select * From [" + t + "] a ");
        EXPECT_EQ(d.deleteSql, "DELETE * FROM [" + t + "] ");

        TableRecordPtr o = d.create();
        const long n = static_cast<long>(d.fieldNames.size());
        EXPECT_EQ(o->GetFieldCount(), n);
        for (long i = 1; i <= n; ++i) EXPECT_EQ(o->GetFieldName(i), d.columns[i - 1].name);
        EXPECT_EQ(o->GetFieldName(0), "");
        EXPECT_EQ(o->GetFieldName(n + 1), "");
        EXPECT_TRUE(o->GetData(0) == rt::Variant(""));
        EXPECT_TRUE(o->GetData(n + 1) == rt::Variant(""));

        auto list = d.createList();
        EXPECT_EQ(list->GetFieldCount(), static_cast<long>(d.listFieldNames.size()));
        EXPECT_EQ(list->GetFieldName(list->GetFieldCount() + 1), "");
    });
}

TEST_F(Conformance, IsRegisteredUnderItsProgramIdentifier) {
    ForEachClass([&](const TableDef& d) {
        rt::ObjectPtr o = com::CreateObject("TOL_BASE." + d.className);
        ASSERT_TRUE(o);
        EXPECT_EQ(o->TypeName(), d.className);
        const com::ClassInfo* list = com::FindClass("TOL_BASE." + d.className + "List");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->creatable, d.decl.listCreatable);
    });
}

TEST_F(Conformance, ClearGivesEachTypeItsEmptyValue) {
    ForEachClass([&](const TableDef& d) {
        TableRecordPtr o = Filled(d, 1);
        o->Clear();
        EXPECT_TRUE(o->IsNew());
        EXPECT_FALSE(o->IsDirty());
        EXPECT_FALSE(o->IsDeleted());
        EXPECT_TRUE(o->IsValid());
        for (size_t i = 0; i < d.columns.size(); ++i) {
            const rt::Variant& v = o->Value(static_cast<int>(i));
            switch (d.columns[i].type) {
            case ColType::Text: EXPECT_TRUE(v == rt::Variant("")); break;
            case ColType::Boolean: EXPECT_TRUE(v == rt::Variant(false)); break;
            case ColType::Date: EXPECT_EQ(v.asDate(), rt::Date()) << d.columns[i].name; break;
            case ColType::Variant: EXPECT_EQ(v.type(), rt::VarType::Integer); break;
            default: EXPECT_EQ(rt::CDbl(v), 0.0) << d.columns[i].name;
            }
            EXPECT_EQ(v.type(),
                      d.columns[i].type == ColType::Variant ? rt::VarType::Integer : tol::VarTypeOf(d.columns[i].type));
        }
    });
}

TEST_F(Conformance, SaveOfAnUntouchedNewObjectWritesNothing) {
    ForEachClass([&](const TableDef& d) {
        TableRecordPtr o = d.create();
        std::vector<bool> dirty;
        int saved = 0;
        o->OnDirty.connect([&](bool v) { dirty.push_back(v); });
        o->OnRecordSaved.connect([&](TableRecord&) { ++saved; });
        EXPECT_TRUE(o->Save());
        EXPECT_EQ(Rows(d), 0);
        EXPECT_EQ(dirty, std::vector<bool>{false});
        EXPECT_EQ(saved, 1);
        EXPECT_FALSE(o->IsNew());
    });
}

TEST_F(Conformance, SavedRowLoadsBackColumnForColumn) {
    ForEachClass([&](const TableDef& d) {
        TableRecordPtr o = Filled(d, 2);
        ASSERT_TRUE(o->Save());
        EXPECT_EQ(Rows(d), 1);
        EXPECT_FALSE(o->IsNew());
        EXPECT_FALSE(o->IsDirty());

        TableRecordPtr back = d.create();
        int loaded = 0;
        back->OnRecordLoad.connect([&](TableRecord&) { ++loaded; });
        ASSERT_TRUE(back->Load(o->Value(d.key)));
        EXPECT_EQ(loaded, 1);
        EXPECT_FALSE(back->IsNew());
        EXPECT_FALSE(back->IsDirty());
        for (size_t i = 0; i < d.columns.size(); ++i) {
            if (Writable(d, i)) {
                EXPECT_TRUE(back->Value(static_cast<int>(i)) == o->Value(static_cast<int>(i))) << d.columns[i].name;
            }
        }
        EXPECT_TRUE(back->OriginalKey() == o->Value(d.key));
    });
}

TEST_F(Conformance, LoadOfAMissingKeyLeavesTheObjectCleared) {
    ForEachClass([&](const TableDef& d) {
        Store(d, 1);
        TableRecordPtr o = Filled(d, 3);
        EXPECT_FALSE(o->Load(Key(d, 9)));
        EXPECT_TRUE(o->IsNew());
        EXPECT_FALSE(o->IsDirty());
        // Cleared, it adds a row of its own.
        o->Let(d.key, Key(d, 4));
        ASSERT_TRUE(o->Save());
        EXPECT_EQ(Rows(d), 2);
    });
}

TEST_F(Conformance, LoadReturnsFalseWhenItsQueryCannotRun) {
    ForEachClass([&](const TableDef& d) {
        rt::Variant key = Store(d, 1);
        Exec("DROP TABLE [" + d.table + "]");
        TableRecordPtr o = d.create();
        int loaded = 0;
        o->OnRecordLoad.connect([&](TableRecord&) { ++loaded; });
        EXPECT_FALSE(o->Load(key));
        EXPECT_TRUE(o->IsNew());
        EXPECT_EQ(loaded, 0);
        EXPECT_EQ(Boxes().Count(), 0u);
    });
}

TEST_F(Conformance, ChangedKeyPropertyIsPutBackBySave) {
    ForEachClass([&](const TableDef& d) {
        rt::Variant key = Store(d, 1);
        TableRecordPtr o = d.create();
        ASSERT_TRUE(o->Load(key));
        o->Let(d.key, Key(d, 5));
        const int other = OtherColumn(d);
        if (other >= 0) o->Let(other, Sample(d.columns[static_cast<size_t>(other)].type, 6));
        ASSERT_TRUE(o->Save());
        EXPECT_TRUE(o->Value(d.key) == key);
        EXPECT_EQ(Rows(d), 1);
        TableRecordPtr back = d.create();
        ASSERT_TRUE(back->Load(key));
        if (other >= 0) {
            EXPECT_TRUE(back->Value(other) == o->Value(other));
        }
    });
}

TEST_F(Conformance, FreshObjectNeverRewritesARowHoldingTheEmptyKey) {
    ForEachClass([&](const TableDef& d) {
        if (d.decl.keyAutoNumber) return;  // the database numbers the key
        if (d.decl.keyRequired) return;    // no row with an empty key is ever stored
        TableRecordPtr emptyKey = Filled(d, 1);
        emptyKey->Let(d.key, d.create()->Value(d.key));
        if (d.keyColumn().type == ColType::Date) emptyKey->Let(d.key, rt::Variant(rt::DateTime()));
        ASSERT_TRUE(emptyKey->Save());
        TableRecordPtr fresh = Filled(d, 2);
        ASSERT_TRUE(fresh->Save());
        EXPECT_EQ(Rows(d), 2);
        // The row of the empty key still holds its own values.
        TableRecordPtr back = d.create();
        ASSERT_TRUE(back->Load(emptyKey->Value(d.key)));
        for (size_t i = 0; i < d.columns.size(); ++i) {
            if (Writable(d, i) && static_cast<int>(i) != d.key) {
                EXPECT_TRUE(back->Value(static_cast<int>(i)) == emptyKey->Value(static_cast<int>(i)))
                    << d.columns[i].name;
            }
        }
    });
}

// A new object adds its row without looking for one first, and its key as
// stored (an autonumber key the database's number) comes back with the
// insert: on the server the save is one round trip besides its commit.
TEST_F(Conformance, NewObjectAddsItsRowWithoutALookUp) {
    ForEachClass([&](const TableDef& d) {
        // Counted at the third save: the server keeps a statement prepared from its second run on.
        Store(d, 1);
        rt::Variant key = Store(d, 3);
        TableRecordPtr o = Filled(d, 2);
        const ado::StatementCounts before = conn->provider().counts();
        ASSERT_TRUE(o->Save());
        const ado::StatementCounts took = conn->provider().counts() - before;
        // Begin, the insert, the read of the stored key (in the insert on the
        // server), commit; a class whose rows are told apart by their values
        // looks for its row by them first.
        const long long lookUp = d.matchesRows ? 1 : 0;
        EXPECT_EQ(took.statements, (testsupport::OnPostgres() ? 3 : 4) + lookUp);
        EXPECT_EQ(took.roundTrips, testsupport::OnPostgres() ? 2 + lookUp : 0);
        EXPECT_EQ(Rows(d), 3);
        EXPECT_FALSE(o->IsNew());
        EXPECT_FALSE(o->IsDirty());
        if (d.decl.keyAutoNumber) {
            EXPECT_FALSE(o->Value(d.key) == key);
        }
        TableRecordPtr back = d.create();
        ASSERT_TRUE(back->Load(o->Value(d.key)));
        const int other = OtherColumn(d);
        if (other >= 0) {
            EXPECT_TRUE(back->Value(other) == o->Value(other)) << d.columns[static_cast<size_t>(other)].name;
        }
        // Saved again, it writes its own row.
        if (other >= 0) {
            o->Let(other, Sample(d.columns[static_cast<size_t>(other)].type, 7));
            ASSERT_TRUE(o->Save());
            ASSERT_TRUE(back->Load(o->Value(d.key)));
            EXPECT_TRUE(back->Value(other) == o->Value(other));
        }
        EXPECT_EQ(Rows(d), 3);
    });
}

// AddLater inside the caller's transaction: a new object's row waits for the
// transaction's next statement (on the server; SQLite writes it at once), no
// round trip of its own, and the object learns no key and stands for no row.
// Outside a transaction, and for a class that looks for a new object's row
// by its values, it saves as Save does.
TEST_F(Conformance, AddLaterSendsANewRowWithTheNextStatement) {
    ForEachClass([&](const TableDef& d) {
        const int other = OtherColumn(d);
        const bool unlooked = !d.matchesRows;  // Filled gives every object a key
        TableRecordPtr outside = Filled(d, 1);
        ASSERT_TRUE(outside->AddLater());
        EXPECT_TRUE(outside->StandsForRow());
        EXPECT_EQ(Rows(d), 1);

        conn->BeginTrans();
        TableRecordPtr o = Filled(d, 2);
        const rt::Variant given = o->Value(d.key);
        int saved = 0;
        o->OnRecordSaved.connect([&](TableRecord&) { ++saved; });
        const ado::StatementCounts before = conn->provider().counts();
        ASSERT_TRUE(o->AddLater());
        if (unlooked) {
            EXPECT_EQ((conn->provider().counts() - before).roundTrips, 0);
        }
        EXPECT_EQ(saved, 1);
        EXPECT_FALSE(o->IsNew());
        EXPECT_FALSE(o->IsDirty());
        EXPECT_EQ(o->StandsForRow(), !unlooked);
        if (unlooked) {
            EXPECT_TRUE(o->Value(d.key) == given);  // no key read back
        }
        EXPECT_EQ(Rows(d), 2);  // the next statement carried the row
        conn->CommitTrans();
        EXPECT_EQ(Rows(d), 2);
        EXPECT_EQ(Boxes().Count(), 0u);
        if (!d.decl.keyAutoNumber && other >= 0) {
            TableRecordPtr back = d.create();
            ASSERT_TRUE(back->Load(given));
            EXPECT_TRUE(back->Value(other) == o->Value(other)) << d.columns[static_cast<size_t>(other)].name;
        }
        // Saved again after a change, an object that stands for no row adds
        // another (where its key may repeat).
        if (unlooked && other >= 0 && !d.decl.keyUnique && !d.decl.keyAutoNumber) {
            o->Let(other, Sample(d.columns[static_cast<size_t>(other)].type, 7));
            ASSERT_TRUE(o->Save());
            EXPECT_EQ(Rows(d), 3);
        }
    });
}

// A refused row that waited fails the statement that carried it (the
// commit here), named by its table, and the transaction commits nothing; on
// SQLite AddLater itself fails as Save does, with the error box and False.
TEST_F(Conformance, AddLaterOfARefusedRowFailsWithTheStatementThatCarriesIt) {
    ForEachClass([&](const TableDef& d) {
        if (d.matchesRows) return;  // its look-up fails at once, as Save's
        Exec("DROP TABLE [" + d.table + "]");
        conn->BeginTrans();
        TableRecordPtr o = Filled(d, 1);
        if (!testsupport::OnPostgres()) {
            EXPECT_FALSE(o->AddLater());
            EXPECT_TRUE(o->IsNew());
            EXPECT_TRUE(o->IsDirty());
            ASSERT_EQ(Boxes().Count(), 1u);
            EXPECT_NE(Boxes().Last().prompt.find(fwtest::ErrorBoxTail(d.className, "Save")), std::string::npos);
            conn->RollbackTrans();
            return;
        }
        ASSERT_TRUE(o->AddLater());
        try {
            conn->CommitTrans();
            ADD_FAILURE() << "the commit of a refused row succeeded";
        } catch (const ado::Error& e) {
            EXPECT_EQ(e.WrittenLater, d.table);
        }
        // The failed commit ended the transaction; the caller's rollback after it is quiet.
        ASSERT_EQ(conn->TransactionLevel(), 0);
        conn->RollbackTrans();
        EXPECT_EQ(Boxes().Count(), 0u);
    });
}

// Validation and stored objects: AddLater refuses and writes as Save does.
TEST_F(Conformance, AddLaterValidatesAndWritesAStoredObjectAsSave) {
    ForEachClass([&](const TableDef& d) {
        conn->BeginTrans();
        TableRecordPtr invalid = Filled(d, 1);
        invalid->Validation().RuleBroken("Rule", true);
        EXPECT_FALSE(invalid->AddLater());
        ASSERT_EQ(Boxes().Count(), 1u);
        EXPECT_EQ(Boxes().Last().prompt, "The following fields must be filled With: \r\nRule");
        EXPECT_TRUE(invalid->IsDirty());
        EXPECT_EQ(Rows(d), 0);
        conn->CommitTrans();

        const rt::Variant key = Store(d, 1);
        const int other = OtherColumn(d);
        TableRecordPtr o = d.create();
        ASSERT_TRUE(o->Load(key));
        if (other >= 0) o->Let(other, Sample(d.columns[static_cast<size_t>(other)].type, 6));
        o->SetIsDirty(true);
        conn->BeginTrans();
        ASSERT_TRUE(o->AddLater());
        conn->CommitTrans();
        EXPECT_TRUE(o->StandsForRow());
        EXPECT_EQ(Rows(d), 1);
        TableRecordPtr back = d.create();
        ASSERT_TRUE(back->Load(key));
        if (other >= 0) {
            EXPECT_TRUE(back->Value(other) == o->Value(other));
        }
        o->Delete();
        conn->BeginTrans();
        ASSERT_TRUE(o->AddLater());
        conn->CommitTrans();
        EXPECT_EQ(Rows(d), 0);
        EXPECT_EQ(Boxes().Count(), 1u);
    });
}

TEST_F(Conformance, ClearedObjectAddsARowOfItsOwn) {
    ForEachClass([&](const TableDef& d) {
        rt::Variant key = Store(d, 1);
        TableRecordPtr o = d.create();
        ASSERT_TRUE(o->Load(key));
        o->Clear();
        TableRecordPtr second = Filled(d, 2);
        for (size_t i = 0; i < d.columns.size(); ++i) o->Let(static_cast<int>(i), second->Value(static_cast<int>(i)));
        ASSERT_TRUE(o->Save());
        EXPECT_EQ(Rows(d), 2);
    });
}

TEST_F(Conformance, LoadedObjectWritesOnlyItsOwnRowWhenTheKeyRepeats) {
    ForEachClass([&](const TableDef& d) {
        if (d.decl.keyUnique || d.decl.keyAutoNumber) return;  // the key cannot repeat
        const int other = OtherColumn(d);
        if (other < 0) return;  // no column beside the key
        TableRecordPtr first = Filled(d, 1), second = Filled(d, 2);
        second->Let(d.key, first->Value(d.key));
        ASSERT_TRUE(first->Save());
        ASSERT_TRUE(second->Save());
        ASSERT_EQ(Rows(d), 2);

        // The list keeps the first row of the key.
        auto list = d.create()->LoadListBase(KeyWhere(d, first->Value(d.key)));
        ASSERT_TRUE(list);
        ASSERT_EQ(list->Count(), 1);
        EXPECT_TRUE(list->ItemAt(rt::Variant(int32_t(1)))->Value(other) == first->Value(other));

        second->Let(other, Sample(d.columns[static_cast<size_t>(other)].type, 3));
        ASSERT_TRUE(second->Save());
        std::vector<rt::Variant> stored;
        auto rs = conn->Execute("Select * From [" + d.table + "]");
        for (; !rs->EOF_(); rs->MoveNext())
            stored.push_back(rs->Fields(d.columns[static_cast<size_t>(other)].name).Value());
        rs->Close();
        ASSERT_EQ(stored.size(), 2u);
        EXPECT_TRUE(stored[0] == first->Value(other));
        EXPECT_TRUE(stored[1] == second->Value(other));

        // Deleting through the first object leaves the second's row.
        first->Delete();
        ASSERT_TRUE(first->Save());
        EXPECT_EQ(Rows(d), 1);
        TableRecordPtr back = d.create();
        ASSERT_TRUE(back->Load(second->Value(d.key)));
        EXPECT_TRUE(back->Value(other) == second->Value(other));
    });
}

TEST_F(Conformance, DeleteRemovesTheRowAtSaveAndAGoneRowWritesNothing) {
    ForEachClass([&](const TableDef& d) {
        rt::Variant key = Store(d, 1);
        TableRecordPtr o = d.create(), twin = d.create();
        ASSERT_TRUE(o->Load(key));
        ASSERT_TRUE(twin->Load(key));
        std::vector<bool> dirty;
        int marked = 0;
        o->OnDirty.connect([&](bool v) { dirty.push_back(v); });
        o->OnRecordMarkForDelete.connect([&](TableRecord&) { ++marked; });
        o->Delete();
        EXPECT_TRUE(o->IsDirty());
        EXPECT_TRUE(o->IsDeleted());
        EXPECT_EQ(Rows(d), 1);
        ASSERT_TRUE(o->Save());
        EXPECT_EQ(Rows(d), 0);
        EXPECT_EQ(dirty, (std::vector<bool>{true, false}));
        EXPECT_EQ(marked, 1);
        EXPECT_FALSE(o->IsDirty());
        EXPECT_TRUE(o->IsDeleted());

        twin->Delete();
        EXPECT_TRUE(twin->Save());
        EXPECT_FALSE(twin->IsNew());
        EXPECT_FALSE(twin->IsDirty());
        EXPECT_TRUE(twin->IsDeleted());
        EXPECT_EQ(Rows(d), 0);
    });
}

TEST_F(Conformance, NullColumnsLoadAsTheEmptyValueOfTheirType) {
    ForEachClass([&](const TableDef& d) {
        if (d.decl.keyAutoNumber) return;  // a row cannot be added with its key alone
        rt::Variant key = Key(d, 1);
        Exec("INSERT INTO [" + d.table + "] ([" + d.keyColumn().name + "]) VALUES (" +
             tol::SqlLiteral(key, d.keyColumn().type) + ")");
        TableRecordPtr viaLoad = d.create();
        ASSERT_TRUE(viaLoad->Load(key));
        auto list = d.create()->LoadListBase("");
        ASSERT_TRUE(list);
        ASSERT_EQ(list->Count(), 1);
        TableRecordPtr viaList = list->ItemAt(rt::Variant(int32_t(1)));
        for (size_t i = 0; i < d.columns.size(); ++i) {
            if (static_cast<int>(i) == d.key || !Writable(d, i)) continue;
            const auto& c = d.columns[i];
            const rt::Variant& a = viaLoad->Value(static_cast<int>(i));
            const rt::Variant& b = viaList->Value(static_cast<int>(i));
            switch (c.type) {
            case ColType::Text: EXPECT_TRUE(a == rt::Variant("") && b == rt::Variant("")) << c.name; break;
            case ColType::Boolean: EXPECT_TRUE(a == rt::Variant(false) && b == rt::Variant(false)) << c.name; break;
            case ColType::Date:
                EXPECT_EQ(a.asDate(), rt::Date()) << c.name;      // today in Load
                EXPECT_EQ(b.asDate(), rt::DateTime()) << c.name;  // 30 Dec 1899 in LoadList
                break;
            case ColType::Variant: EXPECT_EQ(a.type(), rt::VarType::Integer) << c.name; break;
            default: EXPECT_EQ(rt::CDbl(a), 0.0) << c.name; EXPECT_EQ(rt::CDbl(b), 0.0) << c.name;
            }
        }
    });
}

TEST_F(Conformance, LoadListAndDeleteListTakeTheCallersClause) {
    ForEachClass([&](const TableDef& d) {
        rt::Variant k1 = Store(d, 1);
        Store(d, 2);
        auto none = d.create()->LoadListBase(" WHERE 1=0");
        ASSERT_TRUE(none);
        EXPECT_EQ(none->Count(), 0);
        auto one = d.create()->LoadListBase(KeyWhere(d, k1));
        ASSERT_TRUE(one);
        ASSERT_EQ(one->Count(), 1);
        TableRecordPtr o = one->ItemAt(rt::Variant(":" + tol::KeyTextOf(k1)));
        ASSERT_TRUE(o);
        EXPECT_FALSE(o->IsNew());
        EXPECT_FALSE(o->IsDirty());
        EXPECT_TRUE(o->OriginalKey() == k1);

        // DELETE has no alias: the caller's clause names the column itself.
        EXPECT_TRUE(
            d.create()->DeleteList(" WHERE [" + d.keyColumn().name + "]=" + tol::SqlLiteral(k1, d.keyColumn().type)));
        EXPECT_EQ(Rows(d), 1);
        EXPECT_TRUE(d.create()->DeleteList(""));
        EXPECT_EQ(Rows(d), 0);
        EXPECT_EQ(Boxes().Count(), 0u);
    });
}

TEST_F(Conformance, CopyOfALoadedObjectSavesToTheSameRow) {
    ForEachClass([&](const TableDef& d) {
        rt::Variant key = Store(d, 1);
        TableRecordPtr o = d.create();
        ASSERT_TRUE(o->Load(key));
        auto copy = std::static_pointer_cast<TableRecord>(o->CopyMe());
        EXPECT_FALSE(copy->IsNew());
        EXPECT_FALSE(copy->IsDirty());
        EXPECT_FALSE(copy->IsDeleted());
        const int other = OtherColumn(d);
        if (other >= 0)
            copy->Let(other, Sample(d.columns[static_cast<size_t>(other)].type, 7));
        else
            copy->SetIsDirty(true);
        ASSERT_TRUE(copy->Save());
        EXPECT_EQ(Rows(d), 1);
        if (other >= 0) {
            TableRecordPtr back = d.create();
            ASSERT_TRUE(back->Load(key));
            EXPECT_TRUE(back->Value(other) == copy->Value(other));
        }
    });
}

TEST_F(Conformance, FailuresShowTheErrorBoxWithClassAndRoutine) {
    ForEachClass([&](const TableDef& d) {
        Exec("DROP TABLE [" + d.table + "]");
        TableRecordPtr o = Filled(d, 1);
        EXPECT_FALSE(o->Save());
        EXPECT_TRUE(o->IsNew());
        EXPECT_TRUE(o->IsDirty());
        EXPECT_FALSE(d.create()->DeleteList(""));
        EXPECT_EQ(d.create()->LoadListBase(""), nullptr);
        ASSERT_EQ(Boxes().Count(), 3u);
        const char* functions[] = {"Save", "DeleteList", "LoadList"};
        for (size_t i = 0; i < 3; ++i) {
            const auto& box = Boxes().Shown()[i];
            EXPECT_EQ(box.icon(), win::vbCritical);
            EXPECT_EQ(rt::Left(box.prompt, 13), "Error Number:");
            EXPECT_NE(box.prompt.find(fwtest::ErrorBoxTail(d.className, functions[i])), std::string::npos)
                << box.prompt;
        }
    });
}

TEST_F(Conformance, TextKeysWithAnApostropheAreStoredAndFound) {
    ForEachClass([&](const TableDef& d) {
        if (d.keyColumn().type != ColType::Text) return;  // only text keys are quoted
        TableRecordPtr o = Filled(d, 1);
        o->Let(d.key, rt::Variant("O'Brien's"));
        ASSERT_TRUE(o->Save());
        TableRecordPtr back = d.create();
        ASSERT_TRUE(back->Load(rt::Variant("O'Brien's")));
        EXPECT_TRUE(back->Value(d.key) == rt::Variant("O'Brien's"));
        EXPECT_FALSE(back->Load(rt::Variant("x' OR '1'='1")));
    });
}

TEST_F(Conformance, DataSourceSingleReachesColumnsByNumberAndName) {
    ForEachClass([&](const TableDef& d) {
        for (size_t i = 0; i < d.columns.size(); ++i) {
            const auto& c = d.columns[i];
            if (c.has(tol::colNoSetData)) continue;
            TableRecordPtr o = d.create();
            rt::Variant v = Sample(c.type, 3);
            o->SetData(static_cast<long>(i + 1), v);
            EXPECT_TRUE(o->IsDirty()) << c.name;
            EXPECT_TRUE(o->Value(static_cast<int>(i)) == v) << c.name;
            // A column whose cleaned name is its property's reads back by number and name.
            if (rt::EqualsNoCase(tol::Globals::CleanFieldName(rt::Variant(c.name)), c.property)) {
                EXPECT_TRUE(o->GetData(static_cast<long>(i + 1)) == v) << c.name;
                EXPECT_TRUE(o->GetDataByName(c.name) == v) << c.name;
                EXPECT_TRUE(o->GetDataByName(rt::UCase(c.property)) == v) << c.name;
            }
            TableRecordPtr byName = d.create();
            byName->SetDataByName(c.setName, v);
            EXPECT_TRUE(byName->Value(static_cast<int>(i)) == v) << c.name;
            if (rt::UCase(c.setName) != c.setName && d.indexOfProperty(rt::UCase(c.setName), false) < 0) {
                TableRecordPtr wrongCase = d.create();
                wrongCase->SetDataByName(rt::UCase(c.setName), v);
                EXPECT_FALSE(wrongCase->IsDirty()) << c.name;
            }
        }
        TableRecordPtr o = d.create();
        EXPECT_TRUE(o->GetDataByName("IsNew") == rt::Variant(true));
        EXPECT_TRUE(o->GetDataByName("NoSuchProperty").isEmpty());
        o->SetData(0, rt::Variant("x"));
        o->SetDataByName("NoSuchProperty", rt::Variant("x"));
        EXPECT_FALSE(o->IsDirty());
    });
}

TEST_F(Conformance, DataSourceOfTheListReachesRowsByNumber) {
    ForEachClass([&](const TableDef& d) {
        rt::Variant k1 = Store(d, 1);
        Store(d, 2);
        auto list = d.create()->LoadListBase("");
        ASSERT_TRUE(list);
        const long n = list->GetRecordCount();
        ASSERT_GE(n, 1);
        EXPECT_TRUE(list->GetData(1, 0).isNull());
        EXPECT_TRUE(list->GetData(1, n + 1).isNull());
        EXPECT_FALSE(list->IsDeleted(n + 1));

        // Count + 1 appends a new object without a key; Count + 2 does nothing.
        list->SetData(1, n + 2, Sample(d.columns[0].type, 8));
        EXPECT_EQ(list->GetRecordCount(), n);
        list->SetData(1, n + 1, Sample(d.columns[0].type, 8));
        ASSERT_EQ(list->GetRecordCount(), n + 1);
        TableRecordPtr added = list->ItemAt(rt::Variant(int32_t(n + 1)));
        EXPECT_TRUE(added->IsNew());

        // Save: a new member marked deleted leaves the list; the others are saved.
        list->Delete(n + 1);
        EXPECT_TRUE(list->IsDeleted(n + 1));
        list->Delete(1);
        EXPECT_TRUE(list->Save());
        EXPECT_EQ(list->GetRecordCount(), n);
        EXPECT_EQ(Rows(d), 2 - 1);
    });
}

// On a machine that writes the day before the month and a decimal comma, a
// key of every type still finds its own row: 2 March is never read as
// 3 February, and a fractional number keeps its point in the statements.
TEST_F(Conformance, KeysFindTheirOwnRowWhateverTheRegionalSettings) {
    rt::RegionalScope keepRegional;
    rt::Regional().shortDate = "dd/MM/yyyy";
    rt::Regional().longTime = "HH:mm:ss";
    rt::Regional().decimal = ',';
    rt::Regional().grouping = '.';
    ForEachClass([&](const TableDef& d) {
        rt::Variant k1 = Store(d, 1), k2 = Store(d, 2);
        TableRecordPtr o = d.create();
        ASSERT_TRUE(o->Load(k1));
        EXPECT_TRUE(o->Value(d.key) == k1);
        const int other = OtherColumn(d);
        if (other >= 0) {
            o->Let(other, Sample(d.columns[static_cast<size_t>(other)].type, 7));
            ASSERT_TRUE(o->Save());
            TableRecordPtr neighbour = d.create();
            ASSERT_TRUE(neighbour->Load(k2));
            EXPECT_TRUE(neighbour->Value(other) == Sample(d.columns[static_cast<size_t>(other)].type, 2));
        }
        auto list = d.create()->LoadListBase("");
        ASSERT_TRUE(list);
        TableRecordPtr listed = list->ItemAt(rt::Variant(":" + tol::KeyTextOf(k1)));
        ASSERT_TRUE(listed);
        EXPECT_TRUE(listed->Value(d.key) == k1);
        EXPECT_EQ(Boxes().Count(), 0u);
    });
}

}  // namespace
