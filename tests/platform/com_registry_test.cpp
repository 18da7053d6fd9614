/*
 * Exercises the class registry from registration at load through lookup, creation, replacement and
 * listing. The two small classes differ in TypeName(), which shows which factory ran, and in their
 * creatable flag. The cases share one registry and add to it, so the assertions look for
 * particular entries and never for an exact total.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/com/Registry.h"
#include "platform/runtime/Error.h"

namespace {

class Widget : public rt::Object {
public:
    std::string TypeName() const override { return "Widget"; }
};
class WidgetList : public rt::Object {
public:
    std::string TypeName() const override { return "WidgetList"; }
};

}  // namespace

// Registered at load time, as the library's classes are.
TOL_REGISTER_CLASS(Widget, "TEST_REG.Widget", "{1B0C5A10-0000-4000-8000-000000000001}", true);
TOL_REGISTER_CLASS(WidgetList, "TEST_REG.WidgetList", "{1B0C5A10-0000-4000-8000-000000000002}", false);

namespace {

TEST(ComRegistry, StaticRegistrarsRunAtLoad) {
    const com::ClassInfo* info = com::FindClass("TEST_REG.Widget");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->clsid, "{1B0C5A10-0000-4000-8000-000000000001}");
    EXPECT_TRUE(info->creatable);
}

TEST(ComRegistry, CreatesByProgIdOrClsidIgnoringCase) {
    for (const char* name : {"TEST_REG.Widget", "test_reg.widget", "{1b0c5a10-0000-4000-8000-000000000001}"}) {
        SCOPED_TRACE(name);
        rt::ObjectPtr a = com::CreateObject(name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->TypeName(), "Widget");
    }
    // Both temporaries live until the end of the full expression, so two distinct objects cannot
    // compare equal through a reused address.
    EXPECT_NE(com::CreateObject("TEST_REG.Widget"), com::CreateObject("TEST_REG.Widget")) << "a new object each time";
}

TEST(ComRegistry, UnknownOrNotCreatableRaises429) {
    // In order: an unknown name, a known class that is not creatable by name and then by class id,
    // and an empty name. They must raise the same error.
    for (const char* name : {"TEST_REG.Nothing", "TEST_REG.WidgetList", "{1B0C5A10-0000-4000-8000-000000000002}", ""}) {
        SCOPED_TRACE(name);
        try {
            com::CreateObject(name);
            ADD_FAILURE() << "no error raised";
        } catch (const rt::Error& e) {
            EXPECT_EQ(e.Number, 429);
            EXPECT_EQ(e.Description, "ActiveX component can't create object");
        }
    }
    EXPECT_NE(com::FindClass("TEST_REG.WidgetList"), nullptr) << "a list class is known, only not creatable";
}

TEST(ComRegistry, LaterRegistrationReplacesAndDropsTheOldClassId) {
    com::RegisterClass({"TEST_REG.Replaced", "{AAAA}", true, [] { return std::make_shared<Widget>(); }});
    // The name differs only in case from the one above, so it replaces that entry. Its old id
    // {AAAA} must go too, or the lookup below would still find it.
    com::RegisterClass({"test_reg.replaced", "{BBBB}", true, [] { return std::make_shared<WidgetList>(); }});
    EXPECT_EQ(com::CreateObject("TEST_REG.Replaced")->TypeName(), "WidgetList");
    EXPECT_EQ(com::FindClass("{AAAA}"), nullptr);
    EXPECT_NE(com::FindClass("{bbbb}"), nullptr);
}

TEST(ComRegistry, ListIsOrderedByProgId) {
    auto all = com::RegisteredClasses();
    ASSERT_GE(all.size(), 2u);
    std::vector<std::string> ids;
    for (const auto& c : all) ids.push_back(c.progId);
    auto w = std::find(ids.begin(), ids.end(), "TEST_REG.Widget");
    auto l = std::find(ids.begin(), ids.end(), "TEST_REG.WidgetList");
    ASSERT_NE(l, ids.end());
    // The shorter name is a prefix of the longer and sorts first. A missing Widget would leave w
    // at end(), past l, and fail here too.
    EXPECT_LT(w, l);
}

}  // namespace
