/*
 * Loads scene and template files written by each test and checks the objects they give, or the
 * error when a file is refused. Gadget has a field of each kind that scene data can set, and its
 * registered names are the keys the files use. The fixture registers the types, a sprite loader
 * and two templates, which must be in place before a scene naming them is loaded. One
 * parameterised test runs a table of faulty files through the same load, while the later tests
 * cover template cycles, template instances with their own settings and faults in template files.
 */
#include "engine/base/enum_names.h"
#include "engine/base/log.h"
#include "engine/scene/field_registrar.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "tests/engine/scene/hook_recorder.h"
#include "tests/engine/scene/scene_files_fixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// One list of members from which the enum and its names are both made. Files give a member by its
// exact name: \"Busy\" loads, while \"busy\" is refused.
#define GADGET_MODE_MEMBERS(X) X(Idle) X(Busy) X(Broken)
TW_ENUM(GadgetMode, int, GADGET_MODE_MEMBERS)

struct FakeSprite {
    // Stands for a loaded asset. The loader sets width to the length of the name, so a test can
    // tell that the loader's own result reached the field.
    std::string name;
    int width = 0;
};

// One field of every kind scene data can set.
class Gadget : public Component {
public:
    static void describe(FieldRegistrar<Gadget>& r) {
        // These strings are the keys under \"fields\" in a file, and errors show them after the
        // type name, as in 'Gadget.mCount'. A key that isn't registered is an error, not skipped.
        r.field("mCount", &Gadget::mCount)
            .field("mSpeed", &Gadget::mSpeed)
            .field("mOn", &Gadget::mOn)
            .field("mLabel", &Gadget::mLabel)
            .field("mMode", &Gadget::mMode)
            .field("mOffset", &Gadget::mOffset)
            .field("mPoint", &Gadget::mPoint)
            .field("mWeights", &Gadget::mWeights)
            .field("mTint", &Gadget::mTint)
            .field("mCurve", &Gadget::mCurve)
            .field("mList", &Gadget::mList)
            .field("mTarget", &Gadget::mTarget)
            .field("mTargets", &Gadget::mTargets)
            .field("mPeer", &Gadget::mPeer)
            .field("mTemplate", &Gadget::mTemplate)
            .field("mIcon", &Gadget::mIcon)
            .field("mIcons", &Gadget::mIcons);
    }

    int mCount = 0;
    float mSpeed = 0.0f;
    bool mOn = false;
    std::string mLabel;
    GadgetMode mMode = GadgetMode::Idle;
    Vector2 mOffset{0.0f};
    Vector3 mPoint{0.0f};
    Vector4 mWeights{0.0f};
    Color mTint;
    KeyedCurve mCurve;
    std::vector<int> mList;
    Ref<SceneObject> mTarget;
    std::vector<Ref<SceneObject>> mTargets;
    // A file gives an object path here, as it does for mTarget, but what gets stored is the Gadget
    // found on that object.
    Ref<Gadget> mPeer;
    const Template* mTemplate = nullptr;
    FakeSprite mIcon;
    std::vector<FakeSprite> mIcons;
};

class SceneFileTest : public testing::SceneFilesTest {
protected:
    SceneFileTest() {
        engine.components().add<Gadget>("Gadget");
        // The text before the colon picks this loader and the rest is the name: \"sprite:star\"
        // calls it with \"star\". Returning nothing makes the load fail with \"no sprite named\",
        // which the name \"missing\" is there to trigger.
        engine.assets().add<FakeSprite>("sprite", [](std::string_view name) -> std::optional<FakeSprite> {
            if (name == "missing") return std::nullopt;
            return FakeSprite{std::string(name), int(name.size())};
        });
        engine.components().add<testing::HookRecorder>("HookRecorder");
        write("templates", "Bolt", R"({"root": {"name": "Bolt"}})");
        // Exactly one Gadget on the root and one child, Bulb. The faulty instances further down
        // depend on both: a second Gadget override must find nothing to match, and the path
        // through Bulb must fail.
        write("templates", "Lamp", R"({"root": {"name": "Lamp", "components": [{"type": "Gadget"}],
                                               "children": [{"name": "Bulb"}]}})");
    }
};

TEST_F(SceneFileTest, EveryFieldKindLoads) {
    // Some references point forward: Root names Other, which comes later in the file, and Hand,
    // which is its own grandchild and inactive. They can be resolved only once the whole file's
    // objects exist.
    write("scenes", "all", R"({"objects": [
      {"name": "Root", "tag": "Player", "layer": 9, "active": true,
       "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": 2},
       "components": [{"type": "Gadget", "fields": {
          "mCount": -7, "mSpeed": 2.5, "mOn": true, "mLabel": "hi", "mMode": "Busy",
          "mOffset": [1, 2], "mPoint": [1, 2, 3], "mWeights": [1, 2, 3, 4], "mTint": "#FF000080",
          "mCurve": [{"time": 0, "value": 0}, {"time": 1, "value": 2, "inTangent": 0, "outTangent": 0}],
          "mList": [3, 1, 2], "mTarget": "object:Root/Arm/Hand", "mTargets": ["object:Other", "object:Root"],
          "mPeer": "object:Other", "mTemplate": "template:Bolt", "mIcon": "sprite:star",
          "mIcons": ["sprite:a", "sprite:bb"]}}],
       "children": [{"name": "Arm", "children": [{"name": "Hand", "active": false}]}]},
      {"name": "Other", "components": [{"type": "Gadget"}]}
    ]})");
    std::string error;
    // Loads within the call, so the objects can be looked up at once without stepping the engine.
    ASSERT_TRUE(scenes.loadSceneNow("all", LoadMode::Single, error)) << error;

    SceneObject* root = scenes.findObject("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->tag(), "Player");
    EXPECT_EQ(root->layer(), 9);
    // The file gives the scale as the single number 2, which applies to all three axes.
    EXPECT_EQ(root->transform().localScale(), Vector3(2.0f));
    // A turn of 90 degrees about y brings the forward direction onto the x axis. The result of the
    // trigonometry is not exact, hence the tolerance.
    EXPECT_NEAR(root->transform().forward().x, 1.0f, 1e-6f);
    const Gadget& g = *root->getComponent<Gadget>();
    EXPECT_EQ(g.mCount, -7);
    EXPECT_EQ(g.mSpeed, 2.5f);
    EXPECT_TRUE(g.mOn);
    EXPECT_EQ(g.mLabel, "hi");
    EXPECT_EQ(g.mMode, GadgetMode::Busy);
    EXPECT_EQ(g.mOffset, Vector2(1, 2));
    EXPECT_EQ(g.mPoint, Vector3(1, 2, 3));
    EXPECT_EQ(g.mWeights, Vector4(1, 2, 3, 4));
    // The last two digits are the alpha: hex 80 is 128.
    EXPECT_EQ(g.mTint, Color::fromBytes(255, 0, 0, 128));
    EXPECT_EQ(g.mCurve.evaluate(1.0f), 2.0f);
    EXPECT_EQ(g.mList, (std::vector<int>{3, 1, 2}));
    // A scene path starts with the root object's name, Root/Arm/Hand, while a transform's find
    // starts below itself, so Root is left out here.
    EXPECT_EQ(g.mTarget.get(), &root->transform().find("Arm/Hand")->sceneObject());
    ASSERT_EQ(g.mTargets.size(), 2u);
    EXPECT_EQ(g.mTargets[0].get(), scenes.findObject("Other"));
    EXPECT_EQ(g.mTargets[1].get(), root);
    EXPECT_EQ(g.mPeer.get(), scenes.findObject("Other")->getComponent<Gadget>());
    ASSERT_NE(g.mTemplate, nullptr);
    EXPECT_EQ(g.mTemplate->name(), "Bolt");
    EXPECT_EQ(g.mIcon.name, "star");
    ASSERT_EQ(g.mIcons.size(), 2u);
    // The second sprite is named \"bb\", two letters long, which the loader turns into a width of
    // 2. This also shows that the list keeps the file's order.
    EXPECT_EQ(g.mIcons[1].width, 2);
}

// One faulty file. The first text also becomes the test's name, so it must stay distinct from the
// others once its punctuation is replaced.
struct BadFile {
    const char* what;
    const char* text;
    const char* error;  // expected fragment
};

// Takes the parameter through the interface class because SceneFileTest already is a gtest
// fixture; TestWithParam would bring in a second test base.
class BadSceneFileTest : public SceneFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadSceneFileTest, IsRefusedWholeWithOneErrorNamingFileObjectAndField) {
    const BadFile& bad = GetParam();
    write("scenes", "bad", bad.text);
    std::string error;
    EXPECT_FALSE(scenes.loadSceneNow("bad", LoadMode::Single, error));
    EXPECT_THAT(error, ::testing::HasSubstr(bad.error));
    // The error starts with the scene file even when the fault lies in something it names, such as
    // a template that can't be found.
    EXPECT_THAT(error, ::testing::StartsWith("scenes/bad.json"));
    // No scene and no Root remain, although Root itself is well formed in many of the cases and
    // the fault sits in its child: a file loads whole or not at all.
    EXPECT_EQ(scenes.sceneCount(), 0);
    EXPECT_EQ(scenes.findObject("Root"), nullptr);
}

// The marker is replaced by inChild, not by printf. What goes in is a run of JSON members without
// braces: \"layer\": 32 gives a child object holding a name and a layer, and its errors speak of
// 'Root/Child'.
const char* const cWrap = R"({"objects": [{"name": "Root", "children": [{"name": "Child", %s}]}]})";

std::string inChild(const char* body) {
    std::string text(cWrap);
    text.replace(text.find("%s"), 2, body);
    return text;
}

// Built once so the table can hold plain pointers.
const std::vector<std::string>& childBodies() {
    // The table below picks these by position, so a body added or removed in the middle shifts the
    // index of each one after it. A new one belongs at the end, with its own row in the table.
    static const std::vector<std::string> bodies = {
        inChild(R"("components": [{"type": "Nope"}])"),
        inChild(R"("components": [{"type": "Gadget", "fields": {"mNope": 1}}])"),
        inChild(R"("components": [{"type": "Gadget", "fields": {"mCount": "seven"}}])"),
        inChild(R"("components": [{"type": "Gadget", "fields": {"mCount": 1.5}}])"),
        inChild(R"("components": [{"type": "Gadget", "fields": {"mMode": "busy"}}])"),
        inChild(R"("components": [{"type": "Gadget", "fields": {"mPoint": [1, 2]}}])"),
        inChild(R"("components": [{"type": "Gadget", "fields": {"mTint": "red"}}])"),
        inChild(R"("components": [{"type": "Gadget", "fields": {"mTarget": "object:Root/Missing"}}])"),
        inChild(R"("components": [{"type": "Gadget", "fields": {"mTemplate": "template:Missing"}}])"),
        inChild(R"("components": [{"type": "Gadget", "fields": {"mIcon": "decal:star"}}])"),
        inChild(R"("components": [{"type": "Gadget", "fields": {"mIcon": "sprite:missing"}}])"),
        inChild(R"("components": [{"type": "Gadget", "fields": {"mList": [1, "x"]}}])"),
        inChild(R"("layer": 32)"),
        inChild(R"("colour": 1)"),
        inChild(R"("transform": {"position": [0, 0, "a"]})"),
        inChild(R"("components": [{"type": "Gadget", "enabled": "no"}])"),
        inChild(R"("template": "Missing")"),
        inChild(R"("template": "Lamp", "components": [{"type": "Gadget", "fields": {"mCount": "many"}}])"),
        inChild(R"("template": "Lamp", "components": [{"type": "Gadget", "fields": {"mNope": 1}}])"),
        inChild(R"("template": "Lamp", "components": [{"type": "Gadget"}, {"type": "Gadget"}])"),
        inChild(R"("template": "Lamp", "components": [{"type": "Gadget", "fields": {"mTarget": "object:Lamp/Bulb"}}])"),
        inChild(R"("template": "Lamp", "children": [])"),
        inChild(R"("tag": "a", "tag": "b")"),
        inChild(R"("components": [{"type": "Gadget", "fields": {"mCount": 1, "mCount": 2}}])"),
        inChild(R"("components": [{"type": "Gadget", "fields": {"a": 1, "b": 1, "c": 1, "d": 1, "e": 1, "f": 1,
                 "g": 1, "h": 1, "i": 1, "j": 1, "k": 1, "l": 1, "m": 1, "n": 1, "g": 2, "b": 2}}])"),
    };
    return bodies;
}

// Each fragment pins the wording that matters to someone mending a file. In \"repeat among many
// keys\", fourteen different keys come before the second g and then the second b, and g must be
// reported, as the first repeat in the text. Those keys aren't Gadget fields either, so repeats
// are reported ahead of unknown fields. Where the children key is itself repeated, the fragment
// stops after \"children\", so it fits either that key or one inside it.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadSceneFileTest,
    ::testing::Values(
        BadFile{"invalid JSON", R"({"objects": [)", "scenes/bad.json: invalid JSON"},
        BadFile{"too deep", "{\"objects\": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]}", "nested deeper"},
        BadFile{"no name", R"({"objects": [{"tag": "x"}]})", "object '?', field 'name'"},
        BadFile{"unknown type", childBodies()[0].c_str(), "object 'Root/Child', field 'components[0]': unknown component type 'Nope'"},
        BadFile{"unknown field", childBodies()[1].c_str(), "object 'Root/Child', field 'Gadget.mNope': unknown field"},
        BadFile{"wrong kind", childBodies()[2].c_str(), "field 'Gadget.mCount': expected a whole number"},
        BadFile{"fraction for int", childBodies()[3].c_str(), "field 'Gadget.mCount'"},
        BadFile{"enum by wrong case", childBodies()[4].c_str(), "field 'Gadget.mMode': no member named 'busy'"},
        BadFile{"short vector", childBodies()[5].c_str(), "field 'Gadget.mPoint': expected an array of 3"},
        BadFile{"bad colour", childBodies()[6].c_str(), "field 'Gadget.mTint'"},
        BadFile{"broken object path", childBodies()[7].c_str(), "field 'Gadget.mTarget': no object at 'Root/Missing'"},
        BadFile{"missing template", childBodies()[8].c_str(), "field 'Gadget.mTemplate': templates/Missing.json: not found"},
        BadFile{"unknown asset kind", childBodies()[9].c_str(), "field 'Gadget.mIcon': unknown asset kind 'decal'"},
        BadFile{"missing asset", childBodies()[10].c_str(), "field 'Gadget.mIcon': no sprite named 'missing'"},
        BadFile{"bad array element", childBodies()[11].c_str(), "field 'Gadget.mList': [1]: expected a whole number"},
        BadFile{"layer out of range", childBodies()[12].c_str(), "field 'layer': layer outside 0..31"},
        BadFile{"unknown object key", childBodies()[13].c_str(), "field 'colour': unknown key"},
        BadFile{"bad transform", childBodies()[14].c_str(), "field 'transform.position'"},
        BadFile{"enabled not a bool", childBodies()[15].c_str(), "field 'Gadget.enabled': expected true or false"},
        BadFile{"instance of a missing template", childBodies()[16].c_str(),
                "object 'Root/Child', field 'template': templates/Missing.json: not found"},
        BadFile{"override of the wrong kind", childBodies()[17].c_str(),
                "object 'Root/Child', field 'Gadget.mCount': expected a whole number"},
        BadFile{"override of an unknown field", childBodies()[18].c_str(), "field 'Gadget.mNope': unknown field"},
        BadFile{"override of a component the root lacks", childBodies()[19].c_str(),
                "field 'components[1]': template 'Lamp' has only 1 'Gadget' on its root"},
        // The instance answers to its scene name, never to the template's.
        BadFile{"override naming the template's path", childBodies()[20].c_str(),
                "field 'Gadget.mTarget': no object at 'Lamp/Bulb'"},
        BadFile{"instance with children", childBodies()[21].c_str(),
                "field 'children': unknown key for a template instance"},
        BadFile{"key given twice", childBodies()[22].c_str(), "object 'Root/Child', key 'tag': given twice"},
        BadFile{"field given twice", childBodies()[23].c_str(),
                "object 'Root/Child', key 'components[0].fields.mCount': given twice"},
        BadFile{"repeat among many keys", childBodies()[24].c_str(),
                "object 'Root/Child', key 'components[0].fields.g': given twice"},
        BadFile{"top key given twice", R"({"objects": [], "objects": []})", "scenes/bad.json: key 'objects': given twice"},
        BadFile{"repeat inside a container replaced by a repeat",
                R"({"objects": [{"name": "A", "children": {"x": {"k": 1, "k": 2}}, "children": []}]})",
                "object 'A', key 'children"},
        BadFile{"name with a slash", R"({"objects": [{"name": "Root", "children": [{"name": "a/b"}]}]})",
                "object 'Root/?', field 'name': 'a/b' cannot name an object"},
        BadFile{"name of a step up", R"({"objects": [{"name": ".."}]})", "object '?', field 'name': '..' cannot name"}),
    [](const ::testing::TestParamInfo<BadFile>& info) {
        // Test names may hold just letters, digits and underscores, so everything else becomes an
        // underscore: \"key given twice\" runs as key_given_twice. The cast matters because
        // isalnum is undefined for a negative char.
        std::string name = info.param.what;
        for (char& c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        }
        return name;
    });

TEST_F(SceneFileTest, UnknownSceneNameIsAnError) {
    std::string error;
    EXPECT_FALSE(scenes.loadSceneNow("nowhere", LoadMode::Single, error));
    EXPECT_EQ(error, "scenes/nowhere.json: not found");
    // A name that steps out of the folder is refused as a name, with a different message from that
    // of a file that isn't there.
    EXPECT_FALSE(scenes.loadSceneNow("../secrets", LoadMode::Single, error));
    EXPECT_THAT(error, ::testing::HasSubstr("not a valid name"));
}

TEST_F(SceneFileTest, TemplatesMayReferToEachOtherInACycle) {
    write("templates", "Ping", R"({"root": {"name": "Ping", "components": [{"type": "Gadget", "fields": {"mTemplate": "template:Pong"}}]}})");
    write("templates", "Pong", R"({"root": {"name": "Pong", "components": [{"type": "Gadget", "fields": {"mTemplate": "template:Ping"}}]}})");
    // Ping names Pong, which names Ping again, so loading must not follow the references without
    // end.
    const Template* ping = engine.library().getTemplate("Ping");
    ASSERT_NE(ping, nullptr);
    SceneObject* copy = scenes.instantiate(*ping);
    const Template* pong = copy->getComponent<Gadget>()->mTemplate;
    ASSERT_NE(pong, nullptr);
    // Making a copy of Ping was enough to have Pong loaded; the test never asks the library for
    // it.
    EXPECT_TRUE(pong->loaded());
    // Compares addresses: Pong's reference leads back to the very template first returned, not to
    // a second reading of the same file.
    EXPECT_EQ(scenes.instantiate(*pong)->getComponent<Gadget>()->mTemplate, ping);
}

TEST_F(SceneFileTest, InstancesOfOneTemplateLoadWithTheirOwnSettings) {
    // Two Gadgets with a recorder between them, the second one disabled, so that the test can tell
    // which component an instance's settings reach.
    write("templates", "Post", R"({"root": {"name": "Post", "tag": "Light", "layer": 3,
      "transform": {"position": [0, 5, 0], "scale": 2},
      "components": [
        {"type": "Gadget", "fields": {"mCount": 1, "mLabel": "post", "mTarget": "object:Post/Lamp"}},
        {"type": "HookRecorder"},
        {"type": "Gadget", "enabled": false, "fields": {"mCount": 100}}],
      "children": [{"name": "Lamp"}]}})");
    // An instance's entries are matched by type and by turn: Right's first Gadget entry changes
    // the template's first Gadget, its second the other one. What an entry leaves out keeps the
    // template's value. Left and Right also refer to each other, so one of those paths points to
    // an instance later in the file.
    write("scenes", "street", R"({"objects": [
      {"name": "Kerb", "components": [{"type": "HookRecorder", "enabled": false}]},
      {"template": "Post", "name": "Left", "transform": {"position": [-1, 0, 0]},
       "components": [{"type": "Gadget", "fields": {"mCount": 5, "mPeer": "object:Right"}}]},
      {"template": "Post", "name": "Right", "transform": {"position": [1, 0, 0]},
       "components": [{"type": "Gadget", "fields": {"mCount": 7, "mTarget": "object:Left/Lamp"}},
                      {"type": "HookRecorder", "enabled": false},
                      {"type": "Gadget", "enabled": true}]},
      {"name": "Watcher", "components": [{"type": "Gadget", "fields": {"mTarget": "object:Right/Lamp"}}]}
    ]})");
    std::vector<std::string> journal;
    std::string error;
    {
        // The guard lives for the load alone, so the journal holds the hooks run within
        // loadSceneNow and nothing later.
        testing::RecordInto recording(journal);
        ASSERT_TRUE(scenes.loadSceneNow("street", LoadMode::Single, error)) << error;
    }
    // Switched off before any hook: awake, but no onEnable.
    EXPECT_EQ(journal, (std::vector<std::string>{"Kerb:awake", "Left:awake", "Left:onEnable", "Right:awake"}));

    SceneObject* left = scenes.findObject("Left");
    SceneObject* right = scenes.findObject("Right");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(right, nullptr);
    // Instances go by the name the scene gives them; the template's own name is not left on any
    // object in the scene.
    EXPECT_EQ(scenes.findObject("Post"), nullptr);
    SceneObject& leftLamp = left->transform().find("Lamp")->sceneObject();
    SceneObject& rightLamp = right->transform().find("Lamp")->sceneObject();
    // In component order, so index 0 is the Gadget with the label and index 1 the one the template
    // disables.
    const auto gadgets = [](SceneObject* object) { return object->getComponents<Gadget>(); };

    EXPECT_EQ(left->tag(), "Light");
    EXPECT_EQ(left->layer(), 3);
    EXPECT_EQ(left->transform().localPosition(), Vector3(-1, 0, 0));
    // Left's transform gives a position only, so the scale of 2 still comes from the template.
    EXPECT_EQ(left->transform().localScale(), Vector3(2.0f));
    EXPECT_EQ(gadgets(left)[0]->mCount, 5);
    EXPECT_EQ(gadgets(left)[0]->mLabel, "post");
    EXPECT_EQ(gadgets(left)[0]->mTarget.get(), &leftLamp);  // the template's own reference, in its copy
    EXPECT_EQ(gadgets(left)[0]->mPeer.get(), gadgets(right)[0]);
    EXPECT_FALSE(gadgets(left)[1]->enabled());
    EXPECT_EQ(gadgets(left)[1]->mCount, 100);

    EXPECT_EQ(gadgets(right)[0]->mCount, 7);
    // Right's setting replaces the template's reference to its own lamp, and the path is looked up
    // in the scene, so it leads into the other instance.
    EXPECT_EQ(gadgets(right)[0]->mTarget.get(), &leftLamp);
    EXPECT_FALSE(right->getComponent<testing::HookRecorder>()->enabled());
    EXPECT_TRUE(gadgets(right)[1]->enabled());
    // Right's second entry only enables the component, so the count from the template stays.
    EXPECT_EQ(gadgets(right)[1]->mCount, 100);
    // A plain object can refer to something inside an instance, by a path that starts with the
    // instance's scene name.
    EXPECT_EQ(scenes.findObject("Watcher")->getComponent<Gadget>()->mTarget.get(), &rightLamp);
}

TEST_F(SceneFileTest, TemplateFileFaultsAreRefusedNamingFileObjectAndKey) {
    // Paths in these errors start at the template's root, as in 'T/Arm'. The nested case uses
    // Lamp, which the fixture did write, so it can't fail for want of the template; the refusal is
    // about placing one inside a template file.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"root": {"name": "T", "children": [{"name": "Arm", "active": true, "active": false}]}})",
         "templates/T.json: object 'T/Arm', key 'active': given twice"},
        {R"({"root": {"name": "T", "transform": {"scale": 1, "scale": 2}}})",
         "templates/T.json: object 'T', key 'transform.scale': given twice"},
        {R"({"root": {"name": "T", "children": [{"template": "Lamp", "name": "Nested"}]}})",
         "templates/T.json: object 'T/Nested', field 'template': only scene files place templates"},
        {R"({"root": {"name": "a/b"}})", "templates/T.json: object '?', field 'name': 'a/b' cannot name an object"},
    };
    for (const auto& c : cases) {
        write("templates", "T", c.text);
        engine.library().setRoot(engine.library().root());  // forget the last case's T
        // New for each case, so the text of an earlier error can't satisfy a later check.
        std::string error;
        EXPECT_EQ(engine.library().findTemplate("T", error), nullptr) << c.text;
        EXPECT_THAT(error, ::testing::HasSubstr(c.error));
    }
}

}  // namespace
}  // namespace engine
