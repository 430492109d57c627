/*
 * Checks the reference counts that RefPtr and assignRetained leave behind, with a log entry to
 * show when the object really dies.
 */
#include "stage/base/Ref.h"

#include <gtest/gtest.h>

#include <string>

namespace stage {
namespace {

class Counted : public Ref {
public:
    explicit Counted(std::string* log) : mLog(log) {}
    ~Counted() override { *mLog += "gone "; }
    std::string* mLog;
};

TEST(RefTest, RefPtrAndAssignRetainedKeepTheCountsRight)
{
    std::string log;
    auto* object = new Counted(&log);
    {
        RefPtr<Counted> a(object);
        RefPtr<Counted> b = a;
        EXPECT_EQ(object->getReferenceCount(), 3u);
        b = nullptr;
        EXPECT_EQ(object->getReferenceCount(), 2u);
    }
    Counted* slot = nullptr;
    assignRetained(slot, object);
    // Storing the object already held must not add a reference: creation and the slot make 2.
    assignRetained(slot, object);
    EXPECT_EQ(object->getReferenceCount(), 2u);
    object->release();
    assignRetained<Counted>(slot, nullptr);
    EXPECT_EQ(log, "gone ");
}

} // namespace
} // namespace stage
