#include "UiFixture.hpp"

#include "platform/physics2d/Body2D.hpp"
#include "platform/physics2d/BoxCollider2D.hpp"
#include "platform/physics2d/Contact2D.hpp"
#include "platform/physics2d/Physics2D.hpp"

using namespace platform;

namespace {
// Counts trigger overlaps that begin, as the character list's centre checker would.
class CentreChecker : public Behaviour {
public:
    static const ClassInfo& info()
    {
        static const ClassInfo info = ClassBuilder<CentreChecker>("CentreChecker").build();
        return info;
    }
    const ClassInfo& classInfo() const override { return info(); }
    void onTriggerBegin(const Contact2D& contact) override { met.push_back(contact.object->name()); }
    std::vector<std::string> met;
};

class UiCollidersTest : public UiTest {
protected:
    Physics2D physics{world};
    UiCollidersTest() { world.addSubsystem(physics); }
    ~UiCollidersTest() override { world.removeSubsystem(physics); }
};
} // namespace

TEST_F(UiCollidersTest, CollidersOnUiElementsMeetInCanvasPixels)
{
    // A 40 px checker in the middle of the canvas, and an icon 300 px to its right.
    SceneObject& checker = element("checker", {.sizeDelta = {40, 40}});
    SceneObject& icon = element("icon2", {.anchoredPosition = {300, 0}, .sizeDelta = {60, 60}});
    canvas.layout(); // the elements' transforms follow their layout before any collider exists
    auto& checkerBox = checker.add<BoxCollider2D>();
    checkerBox.size = {40, 40};
    checkerBox.isTrigger = true;
    checker.add<Body2D>().bodyType = BodyType2D::Kinematic;
    CentreChecker& probe = checker.add<CentreChecker>();
    icon.add<BoxCollider2D>().size = {60, 60};
    frames(2);
    EXPECT_TRUE(probe.met.empty()) << "300 px apart";

    // The scroll moves the icon by its layout, as the character list does.
    icon.get<RectTransform>()->anchoredPosition = {30, 0};
    frames(2);
    EXPECT_EQ(probe.met, (std::vector<std::string>{"icon2"}));
}
