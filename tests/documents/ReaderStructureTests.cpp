// How elements map onto document objects: kinds, homonyms, lists, skipping and repeats.

#include "documents/DocumentReader.h"
#include "documents/entities/Directions.h"
#include "documents/entities/Markers.h"
#include "documents/entities/scenes/Scenes.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

using namespace Assets::Scripts::Entities;
using namespace Assets::Scripts::Entities::Scenes;

// One document with content for two kinds: the tests look for tiles and toast in a MainScene, and
// for image and list in a ListScene. The type text matches no kind on purpose, and the footer's
// empty buttons element must give a list without entries rather than no list. Several tests below
// count on these exact values.
const std::string sharedScene = R"(<scene>
  <type>anything</type>
  <header><title>T</title><buttons><button><icon>i</icon><action>back</action><data>d</data></button></buttons></header>
  <footer><buttons/></footer>
  <body>
    <tiles><tilegroup><tile><text>a tile</text></tile></tilegroup></tiles>
    <toast>hint</toast>
    <image>pictures/top</image>
    <list><listItem><text>an entry</text></listItem></list>
  </body>
</scene>)";

// Scenes are handled through the base class, so it must not be created by itself, and deleting a
// scene through a base pointer needs the virtual destructor.
static_assert(std::is_abstract_v<Scene> && std::has_virtual_destructor_v<Scene>);
static_assert(std::is_base_of_v<Scene, GalleryScene> && std::is_copy_constructible_v<GalleryScene>);
static_assert(!std::is_copy_constructible_v<Scene>, "a scene is copied only as its kind, never sliced");
static_assert(std::is_copy_constructible_v<Header> && std::is_default_constructible_v<Settings>);

TEST(ReaderStructure, KindClassesCopyTheirWholeTree) {
    auto result = readDocument<MainScene>(sharedScene);
    ASSERT_TRUE(result);
    // The copy is taken before the original is changed. Clearing the original's groups must leave
    // the copy's single group in place, which shows that the nested records are not shared between
    // the two.
    MainScene copy = result.value();
    result.value().body->Tiles->Tilegroup.clear();
    EXPECT_EQ(copy.body->Tiles->Tilegroup.size(), 1U);
    EXPECT_EQ(copy.header->title, "T");
}

TEST(ReaderStructure, OneFileReadAsTwoKindsGivesEachItsOwnBody) {
    const auto asMain = readDocument<MainScene>(sharedScene);
    const auto asList = readDocument<ListScene>(sharedScene);
    ASSERT_TRUE(asMain) << asMain.error().message;
    ASSERT_TRUE(asList) << asList.error().message;

    // Header, footer and type belong to the common base, so both results go through the same
    // checks. The casts give the two pointers one type, which the braced list needs.
    for (const Scene* scene : {static_cast<const Scene*>(&asMain.value()), static_cast<const Scene*>(&asList.value())}) {
        ASSERT_TRUE(scene->header);
        EXPECT_EQ(scene->header->title, "T");
        ASSERT_TRUE(scene->header->buttons);
        // This has to stop the test when the size is wrong, because the next line indexes the
        // vector without a bounds check.
        ASSERT_EQ(scene->header->buttons->size(), 1U);
        EXPECT_EQ((*scene->header->buttons)[0].action, "back");
        ASSERT_TRUE(scene->footer);
        ASSERT_TRUE(scene->footer->buttons);
        // The optional is set because the wrapper element is there, and the list in it is empty
        // because the wrapper holds no button.
        EXPECT_TRUE(scene->footer->buttons->empty());
        // The text is stored as it stands and has no say in the class, which the caller chose
        // through the template argument.
        EXPECT_EQ(scene->type, "anything");
    }
    // The body is checked on the concrete kinds, since each has a body type of its own with
    // different members.
    const auto& mainBody = *asMain.value().body;
    ASSERT_TRUE(mainBody.Tiles);
    EXPECT_EQ(mainBody.Tiles->Tilegroup.at(0).Tile.at(0).Text, "a tile");
    EXPECT_EQ(mainBody.toast, "hint");

    const auto& listBody = *asList.value().body;
    EXPECT_EQ(listBody.image, "pictures/top");
    ASSERT_TRUE(listBody.list);
    EXPECT_EQ(listBody.list->ListItem.at(0).Text, "an entry");
}

TEST(ReaderStructure, ReadSceneChoosesTheClassByAction) {
    struct Case {
        const char* action;
        // The lambdas in the table capture nothing, so they convert to plain function pointers.
        // Each uses dynamic_cast on the base reference, which looks at the object's real class and
        // would also accept a class derived from the one named.
        bool (*isKind)(const Scene&);
    };
    const Case cases[] = {
        {"main", [](const Scene& s) { return dynamic_cast<const MainScene*>(&s) != nullptr; }},
        {"list", [](const Scene& s) { return dynamic_cast<const ListScene*>(&s) != nullptr; }},
        {"info", [](const Scene& s) { return dynamic_cast<const InfoScene*>(&s) != nullptr; }},
        {"infoFinal", [](const Scene& s) { return dynamic_cast<const InfoFinalScene*>(&s) != nullptr; }},
        {"infoAlt", [](const Scene& s) { return dynamic_cast<const InfoAltScene*>(&s) != nullptr; }},
        {"gallery", [](const Scene& s) { return dynamic_cast<const GalleryScene*>(&s) != nullptr; }},
        {"model", [](const Scene& s) { return dynamic_cast<const ModelScene*>(&s) != nullptr; }},
    };
    // The document stays the same for every row, so only the action can account for the different
    // classes. It also shows that each kind reads past the parts meant for another.
    for (const Case& c : cases) {
        const auto result = readScene(c.action, sharedScene);
        ASSERT_TRUE(result) << c.action << ": " << result.error().message;
        EXPECT_TRUE(c.isKind(result.value())) << c.action;
    }
}

TEST(ReaderStructure, UnknownActionOrCaseVariantHasNoSceneKind) {
    // The previous test reads this same document without trouble, so the action alone causes the
    // refusal. Names are compared with their case, which is why "Main" fails where "main" works.
    for (const char* action : {"video", "Main", "", "settings", "back"}) {
        const auto result = readScene(action, sharedScene);
        ASSERT_FALSE(result) << action;
        // Positions in a document count from 1, so line and column 0 mark an error that has no
        // place in the text.
        EXPECT_EQ(result.error().line, 0);
        EXPECT_EQ(result.error().column, 0);
    }
}

TEST(ReaderStructure, RepeatedListsExistEvenWhenEmpty) {
    const auto result = readDocument<MainScene>(
        "<scene><body><tiles><tilegroup/><tilegroup><tile/></tilegroup></tiles></body></scene>");
    ASSERT_TRUE(result) << result.error().message;
    // An empty tilegroup element still adds a group, so there are two: the first without tiles,
    // the second with one tile that has no text.
    const auto& groups = result.value().body->Tiles->Tilegroup;
    ASSERT_EQ(groups.size(), 2U);
    EXPECT_TRUE(groups[0].Tile.empty());
    ASSERT_EQ(groups[1].Tile.size(), 1U);
    EXPECT_FALSE(groups[1].Tile[0].Text);

    // The group list is a plain vector and not an optional. A tiles element without groups
    // therefore gives an empty list, where a missing buttons element gives no list at all.
    const auto noGroups = readDocument<MainScene>("<scene><body><tiles></tiles></body></scene>");
    ASSERT_TRUE(noGroups);
    EXPECT_TRUE(noGroups.value().body->Tiles->Tilegroup.empty());
}

TEST(ReaderStructure, RepeatedItemsSeparatedByOtherElementsStayInDocumentOrder) {
    // Only direct children of tiles count as its groups. The group inside the unknown element is
    // skipped along with it, so "hidden" must not turn up, and the groups around it and around the
    // comment still form one list of three. The note between two tiles must not split theirs
    // either.
    const auto result = readDocument<MainScene>(R"(<scene><body><tiles>
        <tilegroup><tile><text>1</text></tile></tilegroup>
        <other><tilegroup><tile><text>hidden</text></tile></tilegroup></other>
        <tilegroup><tile><text>2</text></tile></tilegroup>
        <!-- a comment -->
        <tilegroup><tile><text>3</text></tile><note/><tile><text>4</text></tile></tilegroup>
      </tiles></body></scene>)");
    ASSERT_TRUE(result) << result.error().message;
    const auto& groups = result.value().body->Tiles->Tilegroup;
    ASSERT_EQ(groups.size(), 3U);
    EXPECT_EQ(groups[0].Tile.at(0).Text, "1");
    EXPECT_EQ(groups[1].Tile.at(0).Text, "2");
    ASSERT_EQ(groups[2].Tile.size(), 2U);
    EXPECT_EQ(groups[2].Tile[0].Text, "3");
    EXPECT_EQ(groups[2].Tile[1].Text, "4");
}

TEST(ReaderStructure, WrappedButtonList) {
    struct Case {
        const char* header;
        bool hasList;
        std::size_t count;
    };
    // The buttons element decides whether there is a list, and its direct button children decide
    // the length. In the fourth row "Button" differs in case and "link" is unknown, which leaves
    // 2. In the last row the only button sits one level too deep, which leaves 0.
    const Case cases[] = {
        {"<header><title>x</title></header>", false, 0},
        {"<header><buttons/></header>", true, 0},
        {"<header><buttons></buttons></header>", true, 0},
        {"<header><buttons><button/><Button/><link/><button/></buttons></header>", true, 2},
        {"<header><buttons><wrapper><button/></wrapper></buttons></header>", true, 0},
    };
    for (const Case& c : cases) {
        const auto result = readDocument<InfoScene>(std::string("<scene>") + c.header + "</scene>");
        ASSERT_TRUE(result) << c.header << ": " << result.error().message;
        const auto& buttons = result.value().header->buttons;
        EXPECT_EQ(buttons.has_value(), c.hasList) << c.header;
        // The count means something only when there is a list, so the 0 in the first row is not
        // compared.
        if (buttons) {
            EXPECT_EQ(buttons->size(), c.count) << c.header;
        }
    }
}

TEST(ReaderStructure, MisspeltElementsAreSkippedWithTheirContent) {
    // Element names are matched with their case. The list of paragraphs is written pList, so plist
    // is not found, and Icon is not icon. The IMAGES element holds an index that would fail the
    // whole read if it were converted, so success proves that its content was passed over.
    const auto result = readDocument<InfoFinalScene>(R"(<scene><body>
        <plist><p><text>lost</text></p></plist>
        <images><image><Icon>lost</Icon><index>3</index></image></images>
        <IMAGES><image><index>not even a number</index></image></IMAGES>
      </body></scene>)");
    ASSERT_TRUE(result) << result.error().message;
    const auto& body = *result.value().body;
    EXPECT_FALSE(body.PList);
    ASSERT_EQ(body.Images->Image.size(), 1U);
    EXPECT_FALSE(body.Images->Image[0].Icon);
    EXPECT_EQ(body.Images->Image[0].Index, 3);

    // Here the misspelling is one level further down: tiles is found, but tileGroup is not
    // tilegroup, so the list stays empty.
    const auto tileGroup = readDocument<MainScene>("<scene><body><tiles><tileGroup><tile/></tileGroup></tiles></body></scene>");
    ASSERT_TRUE(tileGroup);
    EXPECT_TRUE(tileGroup.value().body->Tiles->Tilegroup.empty());
}

TEST(ReaderStructure, HomonymsFollowTheParentClass) {
    // The image element is plain text both in the body and in a list item. The two values differ,
    // so a mix-up between parent and child would show.
    const auto list = readDocument<ListScene>(
        "<scene><body><image>pictures/top</image><list><listItem><image>pictures/entry</image></listItem></list></body></scene>");
    ASSERT_TRUE(list) << list.error().message;
    EXPECT_EQ(list.value().body->image, "pictures/top");
    EXPECT_EQ(list.value().body->list->ListItem.at(0).Image, "pictures/entry");

    // Inside a paragraph the same element name stands for a record with icon, description and
    // index, so its meaning comes from the class that holds it and not from the name.
    const auto paragraphs = readDocument<InfoAltScene>(
        "<scene><body><pList><p><image><icon>pictures/p</icon><description>d</description><index>4</index></image>"
        "</p></pList></body></scene>");
    ASSERT_TRUE(paragraphs) << paragraphs.error().message;
    const auto& image = paragraphs.value().body->PList->P.at(0).Image;
    ASSERT_TRUE(image);
    EXPECT_EQ(image->Icon, "pictures/p");
    EXPECT_EQ(image->Description, "d");
    EXPECT_EQ(image->Index, 4);

    // The title occurs in both header and body, and each must keep its own.
    const auto info = readDocument<InfoScene>("<scene><header><title>bar</title></header><body><title>heading</title></body></scene>");
    ASSERT_TRUE(info);
    EXPECT_EQ(info.value().header->title, "bar");
    EXPECT_EQ(info.value().body->title, "heading");
}

TEST(ReaderStructure, ATextElementThatHoldsAnElementFailsTheRead) {
    // The second line holds "<body>" in columns 1 to 6, "<toast>" in 7 to 13 and "a " in 14 and
    // 15, so the error at column 16 points at the inner element and not at the toast around it.
    const auto result = readDocument<MainScene>("<scene>\n<body><toast>a <b>bold</b> hint</toast></body></scene>");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().line, 2);
    EXPECT_EQ(result.error().column, 16);
}

TEST(ReaderStructure, RootElement) {
    struct Case {
        const char* document;
        bool reads;
    };
    // The root must have the expected name in the same case and be in no namespace. A default
    // namespace or a prefix bound to one makes it a different element, while xmlns='' leaves it in
    // none. Comments and instructions before or after the root do not matter.
    const Case cases[] = {
        {"<scene/>", true},
        {"<Scene/>", false},
        {"<settings/>", false},
        {"<scene xmlns='urn:guide'/>", false},
        {"<g:scene xmlns:g='urn:guide'/>", false},
        {"<scene xmlns=''/>", true},
        {"<!-- before --><?pi data?><scene/><!-- after -->", true},
    };
    for (const Case& c : cases) {
        const auto result = readDocument<ModelScene>(c.document);
        EXPECT_EQ(result.ok(), c.reads) << c.document;
    }
}

TEST(ReaderStructure, ElementsInANamespaceNeverMatch) {
    // Declaring the prefix g on the root does not put the root into that namespace, so the scene
    // still matches. Both type elements are in a namespace, one by prefix and one by default, so
    // neither fills the member, although their local name fits.
    const auto result = readDocument<ModelScene>(
        "<scene xmlns:g='urn:guide'><g:type>namespaced</g:type><type xmlns='urn:other'>default namespace</type>"
        "<body><model><name>plain</name></model></body></scene>");
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_FALSE(result.value().type);
    EXPECT_EQ(result.value().body->model->Name, "plain");
}

TEST(ReaderStructure, TheLastOfARepeatedOnceOnlyElementCounts) {
    // Repeated items of a list are added up, but a member that holds one value is replaced. The
    // second header drops the title and the two buttons of the first. Inside it the second buttons
    // element replaces the list with the single button, which leaves an empty one. In the same way
    // the empty images element at the end discards the image read before it.
    const auto result = readDocument<InfoScene>(R"(<scene>
        <type>first</type><type>second</type>
        <header><title>old</title><buttons><button/><button/></buttons></header>
        <header><buttons><button><icon>only</icon></button></buttons><buttons/></header>
        <body><images><image><index>1</index><index>2</index></image></images><images/></body>
      </scene>)");
    ASSERT_TRUE(result) << result.error().message;
    const auto& scene = result.value();
    EXPECT_EQ(scene.type, "second");
    EXPECT_FALSE(scene.header->title) << "a repeated record starts afresh";
    // The list must be present and empty: an absent one would mean that the last wrapper had been
    // ignored.
    ASSERT_TRUE(scene.header->buttons);
    EXPECT_TRUE(scene.header->buttons->empty()) << "a repeated wrapper starts a new list";
    EXPECT_TRUE(scene.body->Images->Image.empty());
}

TEST(ReaderStructure, StrayTextCommentsInstructionsAndAttributesAreIgnored) {
    // Text directly inside scene or body belongs to no member, even when it contains references.
    // The attribute on the toast must neither stop it from matching nor get into its text.
    const auto result = readDocument<MainScene>(R"(<scene lang="en" id='1'>
        stray text <?editor keep?>
        <body kind="x"><!-- note --><toast a="b">hint</toast> more stray text &amp; &#65;</body>
      </scene>)");
    ASSERT_TRUE(result) << result.error().message;
    EXPECT_EQ(result.value().body->toast, "hint");
}

TEST(ReaderStructure, FurtherRecordTypesChooseTheirClassByWhatIsAskedFor) {
    // One marker carries the elements for two item classes. The type asked for decides which class
    // its data goes into, as nothing in the document names one.
    const std::string markers = R"(<markers><marker><name>n</name><title>t</title><latitude>45.25</latitude>
        <longitude>19.85</longitude><tag>tg</tag><model><name>models/m</name></model></marker></markers>)";
    const auto plain = readDocument<Markers>(markers);
    ASSERT_TRUE(plain) << plain.error().message;
    ASSERT_EQ(plain.value().Marker.size(), 1U);
    EXPECT_EQ(plain.value().Marker[0].Name, "n");
    EXPECT_EQ(plain.value().Marker[0].Title, "t");
    EXPECT_DOUBLE_EQ(plain.value().Marker[0].Latitude, 45.25);
    EXPECT_DOUBLE_EQ(plain.value().Marker[0].Longitude, 19.85);

    // The same markers root is accepted for this type too, and its items offer the tag and the
    // model.
    const auto augmented = readDocument<MarkersAR>(markers);
    ASSERT_TRUE(augmented) << augmented.error().message;
    ASSERT_EQ(augmented.value().Marker.size(), 1U);
    EXPECT_EQ(augmented.value().Marker[0].Tag, "tg");
    EXPECT_EQ(augmented.value().Marker[0].Model->Name, "models/m");

    const auto directions = readDocument<Directions>(
        "<directions><direction><name>walk</name><start><address>a</address><latitude>1</latitude></start>"
        "<end><longitude>-2.5</longitude></end></direction></directions>");
    ASSERT_TRUE(directions) << directions.error().message;
    const auto& direction = directions.value().Direction.at(0);
    EXPECT_EQ(direction.Name, "walk");
    EXPECT_EQ(direction.Start->Address, "a");
    EXPECT_DOUBLE_EQ(direction.Start->Latitude, 1);
    // The start has no longitude. Coordinates are plain numbers and not optionals, so a missing
    // one reads as 0 and cannot be told from a stored 0.
    EXPECT_DOUBLE_EQ(direction.Start->Longitude, 0);
    EXPECT_DOUBLE_EQ(direction.End->Longitude, -2.5);

    // The first waypoint is empty but still counts as an item, so the list has two.
    const auto upper = readDocument<Upperdropdown>("<upperdropdown><waypoint/><waypoint><address>b</address></waypoint></upperdropdown>");
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper.value().Waypoint.size(), 2U);
    // Each of the two dropdown classes accepts only its own root name, so a document for one is
    // refused by the other.
    EXPECT_FALSE(readDocument<Lowerdropdown>("<upperdropdown/>"));
    EXPECT_TRUE(readDocument<Lowerdropdown>("<lowerdropdown/>"));
}

TEST(ReaderStructure, AFailedReadHasOnlyTheError) {
    // The broken element is never closed, so the parser fails at the scene's end tag, after the
    // toast was already complete. Nothing of what was read up to then may be handed out.
    const auto result = readDocument<MainScene>("<scene><body><toast>fine</toast></body><broken></scene>");
    ASSERT_FALSE(result);
    // A result holds either a value or an error, and asking for the one it does not hold throws.
    // Callers must therefore check it first, as the tests above do.
    EXPECT_THROW((void)result.value(), std::bad_variant_access);
    EXPECT_FALSE(result.error().message.empty());
}

}  // namespace
