// Fields declared once with VESKELIN_FIELD, and every class's declared fields
// held against its registry; a class that registers fields without declaring
// them fails too.

#include "game/GameClasses.hpp"
#include "support/TestWorld.hpp"

#include <string>
#include <vector>

using namespace platform;

namespace {

// The declaration order speed, label, alpha, steps is not alphabetical, so a registry that sorted
// its fields would fail the order check.
class Declared : public Behaviour {
public:
    static const ClassInfo& info()
    {
        // Built on the first call and shared by every later one, so the tests and the components
        // see the same ClassInfo.
        static const ClassInfo info = ClassBuilder<Declared>("Declared").fields().operation("bump", &Declared::bump).build();
        return info;
    }
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(Declared)
    VESKELIN_FIELD(float, speed, 2.5f)
    VESKELIN_FIELD(std::string, label, "zeta")
    VESKELIN_FIELD(int, alpha)
    VESKELIN_FIELD(std::vector<int>, steps, 1, 2, 3)
    void bump() { ++alpha; }
};

// Declares its fields but its builder forgets fields(): the check must catch it.
class Forgotten : public Behaviour {
public:
    static const ClassInfo& info()
    {
        // Only alpha is registered by hand, which leaves beta as the one declared name without a
        // registry entry.
        static const ClassInfo info = ClassBuilder<Forgotten>("Forgotten").field("alpha", &Forgotten::alpha).build();
        return info;
    }
    const ClassInfo& classInfo() const override { return info(); }

    VESKELIN_FIELDS(Forgotten)
    VESKELIN_FIELD(int, alpha)
    VESKELIN_FIELD(int, beta)
};

// Registers fields the old way, written twice: the registry check must catch it.
class Undeclared : public Behaviour {
public:
    static const ClassInfo& info()
    {
        // Without VESKELIN_FIELDS the class has no declared names, so there is nothing to hold
        // against the registry.
        static const ClassInfo info = ClassBuilder<Undeclared>("Undeclared").field("alpha", &Undeclared::alpha).build();
        return info;
    }
    const ClassInfo& classInfo() const override { return info(); }

    int alpha = 0;
};

// It has no ClassInfo of its own; layer reaches the registry through the list in Derived.
class Base : public Behaviour {
public:
    int layer = 7;
};

// A base class's field placed in the list, and a field registered under an older name.
class Derived : public Base {
public:
    static const ClassInfo& info()
    {
        static const ClassInfo info = ClassBuilder<Derived>("Derived").fields().build();
        return info;
    }
    const ClassInfo& classInfo() const override { return info(); }

    // Three kinds of entry share one list and keep their order. The last one is the C++ member
    // value registered under the name text, so lookups in the registry must ask for text.
    VESKELIN_FIELDS(Derived)
    VESKELIN_FIELD(float, speed, 1.5f)
    VESKELIN_BASE_FIELD(layer)
    VESKELIN_NAMED_FIELD(std::string, value, text, "hi")
};

// A load context for fields that hold plain values: every object or template reference resolves to
// null, while resources come from the world. It keeps only a reference to that world, which must
// outlive it.
class NoReferences : public LoadContext {
public:
    explicit NoReferences(World& world) : world_(world) {}
    SceneObject* resolveObject(std::string_view) override { return nullptr; }
    SceneObject* resolveTemplate(std::string_view) override { return nullptr; }
    Resources& resources() override { return world_.resources(); }

private:
    World& world_;
};

// Keeps the registry's order, because the tests compare it with the order of declaration.
std::vector<std::string> names(const ClassInfo& info)
{
    std::vector<std::string> out;
    for (const FieldInfo& f : info.fields) out.push_back(f.name);
    return out;
}

// Why a class registers fields without declaring them, or empty when it does not.
std::string undeclaredFields(const ClassInfo& info)
{
    // A class passes with no registered fields at all or with at least one declared field. Which
    // names are declared plays no part here; comparing them one by one is left to
    // declaredFieldMismatches.
    if (info.fields.empty() || !info.declaredFields.empty()) return {};
    return info.name + " registers fields without declaring them with VESKELIN_FIELD";
}

} // namespace

using FieldListTest = testing_support::WorldTest;

TEST_F(FieldListTest, DeclaredFieldsRegisterInDeclarationOrderWithTheirDefaults)
{
    const std::vector<std::string> order{"speed", "label", "alpha", "steps"};
    // The registry and the declared list are held against the same literal, so a name missing from
    // either, or out of place, fails.
    EXPECT_EQ(names(Declared::info()), order);
    EXPECT_EQ(Declared::info().declaredFields, order);
    EXPECT_TRUE(declaredFieldMismatches(Declared::info()).empty());

    Declared& d = world.createObject("d").add<Declared>();
    EXPECT_FLOAT_EQ(d.speed, 2.5f);
    EXPECT_EQ(d.label, "zeta");
    EXPECT_EQ(d.alpha, 0);
    EXPECT_EQ(d.steps, (std::vector<int>{1, 2, 3}));
    EXPECT_NE(Declared::info().operation("bump"), nullptr);
}

TEST_F(FieldListTest, DeclaredFieldsLoadAndDumpThroughTheRegistry)
{
    Declared& d = world.createObject("d").add<Declared>();
    NoReferences load(world);
    Declared::info().field("label")->set(d, "omega", load);
    // Loading replaces the whole vector: the default 1, 2, 3 must not remain in front of 4, 5.
    Declared::info().field("steps")->set(d, nlohmann::json::array({4, 5}), load);
    EXPECT_EQ(d.label, "omega");
    EXPECT_EQ(d.steps, (std::vector<int>{4, 5}));
    DumpContext dump;
    // 2.5 has an exact binary form, so plain equality holds even if the value passes through a
    // double.
    EXPECT_EQ(Declared::info().field("speed")->get(d, dump), 2.5f);
}

TEST_F(FieldListTest, ACheckCatchesDeclaredFieldsMissingFromTheRegistry)
{
    const auto mismatches = declaredFieldMismatches(Forgotten::info());
    // The size must be known before the first entry is read, hence an ASSERT and not an EXPECT.
    ASSERT_EQ(mismatches.size(), 1u);
    EXPECT_EQ(mismatches[0], "Forgotten.beta is declared but not registered");
}

TEST_F(FieldListTest, BaseAndRenamedFieldsTakeTheirPlaceInTheList)
{
    const std::vector<std::string> order{"speed", "layer", "text"};
    EXPECT_EQ(names(Derived::info()), order);
    EXPECT_EQ(Derived::info().declaredFields, order);
    EXPECT_TRUE(declaredFieldMismatches(Derived::info()).empty());

    Derived& d = world.createObject("d").add<Derived>();
    NoReferences load(world);
    // Written under the registered name text, read back below from the member value.
    Derived::info().field("text")->set(d, "omega", load);
    Derived::info().field("layer")->set(d, 3, load);
    EXPECT_EQ(d.value, "omega");
    EXPECT_EQ(d.layer, 3);
    DumpContext dump;
    EXPECT_EQ(Derived::info().field("speed")->get(d, dump), 1.5f);
}

TEST_F(FieldListTest, ACheckCatchesAClassThatRegistersFieldsWithoutDeclaringThem)
{
    EXPECT_EQ(undeclaredFields(Undeclared::info()), "Undeclared registers fields without declaring them with VESKELIN_FIELD");
    EXPECT_EQ(undeclaredFields(Declared::info()), "");
    EXPECT_TRUE(declaredFieldMismatches(Undeclared::info()).empty()) << "the mismatch check alone misses it";
}

// Goes over the engine's and the game's classes in a registry of its own, with no world needed. It
// uses ADD_FAILURE instead of an assertion that returns, so one run reports every offending class.
TEST(FieldListRegistryTest, EveryClassRegistersExactlyTheFieldsItDeclares)
{
    ClassRegistry registry;
    registerEngineClasses(registry);
    registerGameClasses(registry);
    int declaring = 0;
    for (const ClassInfo* info : registry.all()) {
        for (const std::string& mismatch : declaredFieldMismatches(*info)) ADD_FAILURE() << mismatch;
        if (const std::string undeclared = undeclaredFields(*info); !undeclared.empty()) ADD_FAILURE() << undeclared;
        declaring += info->declaredFields.empty() ? 0 : 1;
    }
    // Guards against an empty pass: if no class declared a field, the comparison of declared names
    // would have had nothing to check.
    EXPECT_GT(declaring, 0) << "no class declares its fields with VESKELIN_FIELD";
}
