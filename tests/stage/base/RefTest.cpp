/*
 * Follows one object's reference count through RefPtr copies and assignRetained, using a log to
 * show when it is destroyed.
 */
#include "stage/base/Ref.h"

#include <gtest/gtest.h>

#include <string>

namespace stage {
namespace {

class Tracked : public Ref {
public:
    explicit Tracked(std::string* log) : mLog(log) {}
    ~Tracked() override { *mLog += "gone "; }
    std::string* mLog;
};

TEST(RefTest, RefPtrAndAssignRetainedKeepTheCountsRight)
{
    std::string log;
    auto* object = new Tracked(&log);
    {
        RefPtr<Tracked> a(object);
        RefPtr<Tracked> b = a;
        EXPECT_EQ(object->getReferenceCount(), 3u);
        b = nullptr;
        EXPECT_EQ(object->getReferenceCount(), 2u);
    }
    Tracked* slot = nullptr;
    assignRetained(slot, object);
    // Assigning the same object again must leave the count at 2: one from new, one from the slot.
    assignRetained(slot, object);
    EXPECT_EQ(object->getReferenceCount(), 2u);
    object->release();
    assignRetained<Tracked>(slot, nullptr);
    EXPECT_EQ(log, "gone ");
}

} // namespace
} // namespace stage
