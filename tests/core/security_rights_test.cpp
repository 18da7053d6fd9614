// The module tree, each group's rights on its modules and the stored control
// settings: the by-name keys in lower case, the tree's rows in the caller's
// order, and a group's right on one module saved and deleted on its own.
#include "core/security/UserGroupModules.h"
#include "core/security/VORNModules.h"
#include "core/security/sys_objects.h"
#include "tests/core/FrameworkDb.h"

namespace {

using tol::sys_objects;
using tol::UserGroupModules;
using tol::VORNModules;

TEST(SecurityByName, LowerCaseColumnNamesAreTheKeysForSettingByName) {
    struct Case {
        const char* name;
        bool sets;
    };
    for (const Case& c : {Case{"check", true}, Case{"Check", false}, Case{"CHECK", false}}) {
        VORNModules m;
        m.SetDataByName(c.name, rt::Variant(true));
        EXPECT_EQ(m.Check(), c.sets) << c.name;
        EXPECT_EQ(m.IsDirty(), c.sets) << c.name;
    }
    for (const Case& c : {Case{"ModuleID", true}, Case{"Module ID", false}}) {
        VORNModules m;
        m.SetDataByName(c.name, rt::Variant("M1"));
        EXPECT_EQ(m.ModuleID(), c.sets ? "M1" : "") << c.name;
    }
    for (const Case& c : {Case{"id", true}, Case{"ID", false}, Case{"Id", false}}) {
        sys_objects s;
        s.SetDataByName(c.name, rt::Variant("42"));
        EXPECT_EQ(s.ID(), c.sets ? 42 : 0) << c.name;
        EXPECT_EQ(s.IsDirty(), c.sets) << c.name;
    }
    // Reading by name finds the property in any letter case.
    VORNModules m;
    m.setCheck(true);
    EXPECT_TRUE(m.GetDataByName("check") == rt::Variant(true));
    EXPECT_TRUE(m.GetData(7) == rt::Variant(true));
    sys_objects s;
    s.setID(7);
    EXPECT_TRUE(s.GetDataByName("id") == rt::Variant(int32_t(7)));
}

class SecurityDb : public fwtest::FrameworkDb {
protected:
    void Module(const char* id, const char* parent) {
        Exec(std::string("INSERT INTO [VORN Modules] ([Module ID], [Module Name], [ParentID]) VALUES ('") + id +
             "', 'Menu " + id + "', '" + parent + "')");
    }
    void Right(const char* group, const char* module, int32_t permission) {
        Exec(std::string("INSERT INTO [User Group Modules] ([Group ID], [Module ID], [Permission]) VALUES ('") + group +
             "', '" + module + "', " + std::to_string(permission) + ")");
    }
    // Each stored right as "group/module=permission", by group and module.
    std::vector<std::string> Rights() {
        std::vector<std::string> out;
        auto rs = conn->Execute(
            "SELECT [Group ID], [Module ID], [Permission] FROM [User Group Modules] ORDER BY [Group ID], [Module ID]");
        for (; !rs->EOF_(); rs->MoveNext())
            out.push_back(rt::CStr(rs->Fields(0L).Value()) + "/" + rt::CStr(rs->Fields(1L).Value()) + "=" +
                          rt::CStr(rs->Fields(2L).Value()));
        rs->Close();
        return out;
    }
};

TEST_F(SecurityDb, TheModuleTreeListsInTheCallersOrderUnderEachModuleId) {
    Module("FILE", "");
    Module("FILE.ITEMS", "FILE");
    Module("REPORTS", "");
    Module("FILE.USERS", "FILE");
    auto children = VORNModules().LoadList(" WHERE a.[ParentID]='FILE' ORDER BY a.[Module ID] DESC");
    ASSERT_TRUE(children);
    ASSERT_EQ(children->Count(), 2);
    EXPECT_EQ(children->Item(1)->ModuleID(), "FILE.USERS");
    EXPECT_EQ(children->Item(2)->ModuleID(), "FILE.ITEMS");
    EXPECT_EQ(children->Item(":file.items")->ModuleName(), "Menu FILE.ITEMS");
    // The columns in the table's order, the parent and the flag last.
    const std::vector<std::string> names = {"Module ID",   "Module Name", "TypeX", "Form Name",
                                            "Description", "ParentID",    "check"};
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(children->GetFieldName(static_cast<long>(i + 1)), names[i]);
}

TEST_F(SecurityDb, SaveLooksForAGroupsRightByItsModuleAsLastLoaded) {
    Right("KSR", "FILE", 1);
    Right("KSR", "REPORTS", 2);
    auto right = UserGroupModules().LoadList(" WHERE a.[Module ID]='REPORTS'")->Item(":KSR");
    ASSERT_TRUE(right);
    const std::string lookup =
        "Select * FROM [User Group Modules] a WHERE  a.[Group ID]='KSR' AND a.[Module ID]='REPORTS'";
    EXPECT_EQ(right->SaveLookup(), lookup);
    right->setModuleID("SALES");  // moves the right: its row is still found by the module it had
    EXPECT_EQ(right->SaveLookup(), lookup);
    ASSERT_TRUE(right->Save());
    EXPECT_EQ(right->SaveLookup(),
              "Select * FROM [User Group Modules] a WHERE  a.[Group ID]='KSR' AND a.[Module ID]='SALES'");
    EXPECT_EQ(Rights(), (std::vector<std::string>{"KSR/FILE=1", "KSR/SALES=2"}));
    // A copy looks for the same row; a cleared object for none.
    EXPECT_EQ(right->CopyMe()->SaveLookup(), right->SaveLookup());
    right->Clear();
    EXPECT_EQ(right->SaveLookup(), "Select * FROM [User Group Modules] a WHERE  a.[Group ID]='' AND a.[Module ID]=''");
}

TEST_F(SecurityDb, EachRightOfAGroupIsSavedAndDeletedOnItsOwn) {
    Right("KSR", "FILE", 1);
    Right("SPV", "FILE", 3);
    Right("KSR", "REPORTS", 2);
    Right("KSR", "SALES", -5);

    // A module's rights: one per group.
    auto ofReports = UserGroupModules().LoadList(" WHERE a.[Module ID]='REPORTS'");
    ASSERT_TRUE(ofReports);
    ASSERT_EQ(ofReports->Count(), 1);
    auto reports = ofReports->Item(":KSR");
    reports->setPermission(7);
    ASSERT_TRUE(reports->Save());
    EXPECT_EQ(Rights(), (std::vector<std::string>{"KSR/FILE=1", "KSR/REPORTS=7", "KSR/SALES=-5", "SPV/FILE=3"}));

    // A fresh right for the group is added beside its others.
    UserGroupModules fresh;
    fresh.setGroupID("KSR");
    fresh.setModuleID("STOCK");
    fresh.setPermission(4);
    ASSERT_TRUE(fresh.Save());
    fresh.setPermission(6);  // saved again, it changes its own row
    ASSERT_TRUE(fresh.Save());

    reports->Delete();
    ASSERT_TRUE(reports->Save());
    EXPECT_EQ(Rights(), (std::vector<std::string>{"KSR/FILE=1", "KSR/SALES=-5", "KSR/STOCK=6", "SPV/FILE=3"}));

    // A clause on group and module removes that one right.
    ASSERT_TRUE(UserGroupModules().DeleteList(" WHERE [Group ID]='KSR' AND [Module ID]='FILE'"));
    EXPECT_EQ(Rights(), (std::vector<std::string>{"KSR/SALES=-5", "KSR/STOCK=6", "SPV/FILE=3"}));
    EXPECT_EQ(Boxes().Count(), 0u);
}

TEST_F(SecurityDb, StoredControlSettingsKeepTheirGivenIdOrAreNumbered) {
    Exec(
        "INSERT INTO [sys_objects] ([obj_form], [user_id], [prop_name], [prop_value]) "
        "VALUES ('frmPos', 'ADMIN', 'Width', '800')");
    struct Case {
        int32_t given;  // 0: the database numbers the row
        const char* prop;
    };
    std::vector<int32_t> ids;
    for (const Case& c : {Case{42, "Height"}, Case{0, "Top"}, Case{7, "Left"}}) {
        SCOPED_TRACE(c.given);
        sys_objects s;
        s.setID(c.given);
        s.setobj_form("frmPos");
        s.setuser_id("ADMIN");
        s.setprop_name(c.prop);
        s.setprop_value("600");
        ASSERT_TRUE(s.Save());
        if (c.given != 0)
            EXPECT_EQ(s.ID(), c.given);
        else
            EXPECT_GT(s.ID(), 42);  // past every number in use
        ids.push_back(s.ID());
        sys_objects back;
        ASSERT_TRUE(back.Load(rt::Variant(s.ID())));
        EXPECT_EQ(back.prop_name(), c.prop);
    }
    sys_objects taken;
    taken.setID(42);
    taken.setprop_name("Again");
    EXPECT_FALSE(taken.Save());  // a number in use is not stored twice
    EXPECT_EQ(Boxes().Count(), 1u);
    auto list = sys_objects().LoadList(" WHERE a.[user_id]='ADMIN'");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->Count(), 4);
    EXPECT_EQ(list->Item(":42")->prop_name(), "Height");
    EXPECT_EQ(list->Item(":" + std::to_string(ids[1]))->prop_name(), "Top");
    EXPECT_EQ(list->Item(":7")->prop_name(), "Left");
}

}  // namespace
