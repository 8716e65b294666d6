/*
 * Maps each document class at compile time to a Describe specialization: an array of field rows
 * and a value joining that array to the class's element name. Each row takes its kind and
 * accessors from the member's C++ type, and rows for records and lists point on to the table of
 * the nested class, so one root table reaches the whole tree. A nested class must therefore be
 * specialized above the class that holds it. The macros rely on a local alias Self naming the
 * described class.
 */
#pragma once

// The element tables of every document class, in the classes' declared property order (the JSON
// writer prints in this order; documents may give elements in any order).

#include "documents/entities/Button.h"
#include "documents/entities/Directions.h"
#include "documents/entities/Footer.h"
#include "documents/entities/Header.h"
#include "documents/entities/Images.h"
#include "documents/entities/List.h"
#include "documents/entities/Markers.h"
#include "documents/entities/Model.h"
#include "documents/entities/PList.h"
#include "documents/entities/Settings.h"
#include "documents/entities/Tiles.h"
#include "documents/entities/scenes/Scenes.h"
#include "documents/reading/ClassDescription.h"

// The property name is the member's own spelling, so it cannot drift from the class.
#define GUIDE_FIELD(element, member) field<Self, &Self::member>(element, #member)
// For std::optional<std::vector<R>> members, whose items sit inside an outer element. Both element
// names are needed; GUIDE_FIELD rejects such a member at compile time because it has no place for
// the item name.
#define GUIDE_WRAPPED(element, item, member) wrappedField<Self, &Self::member>(element, item, #member)
// Expands to three rows, separated by commas, for the members inherited from Scene. Self is the
// concrete screen class, so the accessors cast the untyped owner to that class before reaching the
// base member; callers must pass a pointer to the screen class, not to Scene.
#define GUIDE_SCENE_FIELDS GUIDE_FIELD("type", type), GUIDE_FIELD("header", header), GUIDE_FIELD("footer", footer)

namespace Assets::Scripts::Entities::Reading {

// Stands before Header and Footer because their wrapped lists take the address of this table as
// their item class.
template <>
struct Describe<Button> {
    using Self = Button;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("icon", icon),
        GUIDE_FIELD("action", action),
        GUIDE_FIELD("data", data),
    };
    // The span refers to the array above instead of copying it, so fields needs static storage and
    // must be declared before value.
    static constexpr ClassDescription value{"button", fields};
};

// The list of buttons is optional as a whole: without one the JSON shows null, while an entered
// but empty list shows [].
template <>
struct Describe<Header> {
    using Self = Header;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("title", title),
        GUIDE_WRAPPED("buttons", "button", buttons),
    };
    static constexpr ClassDescription value{"header", fields};
};

// A footer without a list of buttons still prints as an object with its one key, {"buttons":
// null}; only a missing footer is null itself.
template <>
struct Describe<Footer> {
    using Self = Footer;
    static constexpr FieldDescription fields[] = {
        GUIDE_WRAPPED("buttons", "button", buttons),
    };
    static constexpr ClassDescription value{"footer", fields};
};

// Element and property names differ in case: the content of element icon lands in member Icon, and
// the JSON key is Icon as well.
template <>
struct Describe<Tile> {
    using Self = Tile;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("icon", Icon),
        GUIDE_FIELD("text", Text),
        GUIDE_FIELD("action", Action),
        GUIDE_FIELD("data", Data),
    };
    static constexpr ClassDescription value{"tile", fields};
};

// The tile elements sit directly in the group with no wrapper. Entering one appends a Tile, so
// order and repeats are kept, and a group without tiles prints [] and not null.
template <>
struct Describe<TileGroup> {
    using Self = TileGroup;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("tile", Tile),
    };
    static constexpr ClassDescription value{"tilegroup", fields};
};

// Repeats one level up: a document with two groups of three and one tiles gives a Tilegroup list
// of two entries, whose Tile lists hold three and one.
template <>
struct Describe<Tiles> {
    using Self = Tiles;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("tilegroup", Tilegroup),
    };
    static constexpr ClassDescription value{"tiles", fields};
};

// Differs from the Tile table in its first row only: image takes the place of icon.
template <>
struct Describe<ListItem> {
    using Self = ListItem;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("image", Image),
        GUIDE_FIELD("text", Text),
        GUIDE_FIELD("action", Action),
        GUIDE_FIELD("data", Data),
    };
    static constexpr ClassDescription value{"listItem", fields};
};

// The element name listItem is written both in this row and in ListItem's own value; a rename has
// to change both to keep them equal.
template <>
struct Describe<List> {
    using Self = List;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("listItem", ListItem),
    };
    static constexpr ClassDescription value{"list", fields};
};

// Data leads here, whereas it comes last in Tile and ListItem. Row order is the order of the
// printed keys, so moving a row changes the JSON.
template <>
struct Describe<Image> {
    using Self = Image;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("data", Data),
        GUIDE_FIELD("action", Action),
        GUIDE_FIELD("icon", Icon),
        GUIDE_FIELD("description", Description),
        GUIDE_FIELD("index", Index),
    };
    static constexpr ClassDescription value{"image", fields};
};

// Member and class share the name Image; the macro qualifies it with Self, so the row refers to
// the member.
template <>
struct Describe<Images> {
    using Self = Images;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("image", Image),
    };
    static constexpr ClassDescription value{"images", fields};
};

template <>
struct Describe<P> {
    using Self = P;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("text", Text),
        GUIDE_FIELD("text1", Text1),
        GUIDE_FIELD("image", Image),
    };
    static constexpr ClassDescription value{"p", fields};
};

template <>
struct Describe<PList> {
    using Self = PList;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("p", P),
    };
    static constexpr ClassDescription value{"pList", fields};
};

template <>
struct Describe<Rotation> {
    using Self = Rotation;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("x", X),
        GUIDE_FIELD("y", Y),
        GUIDE_FIELD("z", Z),
    };
    static constexpr ClassDescription value{"rotation", fields};
};

// The keys print as Name, Scale, Rotation, ymin and ymax, because each is the member's own
// spelling. Making the members' case uniform would change the JSON but not the element names.
template <>
struct Describe<Model> {
    using Self = Model;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("name", Name),
        GUIDE_FIELD("scale", Scale),
        GUIDE_FIELD("rotation", Rotation),
        GUIDE_FIELD("ymin", ymin),
        GUIDE_FIELD("ymax", ymax),
    };
    static constexpr ClassDescription value{"model", fields};
};

// All seven body classes use the element name body, so the name cannot tell which table applies.
// The type of the scene's body member does: field() follows it to the matching Describe.
template <>
struct Describe<Body::MainBody> {
    using Self = Body::MainBody;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("tiles", Tiles),
        GUIDE_FIELD("toast", toast),
    };
    static constexpr ClassDescription value{"body", fields};
};

// Here image is a plain text, because the member is an optional string. The kind comes from the
// member type and never from the element name.
template <>
struct Describe<Body::ListBody> {
    using Self = Body::ListBody;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("image", image),
        GUIDE_FIELD("list", list),
    };
    static constexpr ClassDescription value{"body", fields};
};

// Missing members keep their keys: a body with only the title Hall prints {"Images": null,
// "title": "Hall", "content": null}.
template <>
struct Describe<Body::InfoBody> {
    using Self = Body::InfoBody;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("images", Images),
        GUIDE_FIELD("title", title),
        GUIDE_FIELD("content", content),
    };
    static constexpr ClassDescription value{"body", fields};
};

template <>
struct Describe<Body::InfoFinalBody> {
    using Self = Body::InfoFinalBody;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("images", Images),
        GUIDE_FIELD("pList", PList),
    };
    static constexpr ClassDescription value{"body", fields};
};

// The row reads the same as the second one of InfoFinalBody but cannot be shared, as its accessors
// are generated for one owner class and one member.
template <>
struct Describe<Body::InfoAltBody> {
    using Self = Body::InfoAltBody;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("pList", PList),
    };
    static constexpr ClassDescription value{"body", fields};
};

template <>
struct Describe<Body::GalleryBody> {
    using Self = Body::GalleryBody;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("images", Images),
    };
    static constexpr ClassDescription value{"body", fields};
};

// Element and property are both model here because the member is lower case, unlike the Model
// member of MarkerAR.
template <>
struct Describe<Body::ModelBody> {
    using Self = Body::ModelBody;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("model", model),
    };
    static constexpr ClassDescription value{"body", fields};
};

// The inherited rows come first, so the keys print as type, header, footer, body. The seven scene
// classes also share the element name scene, so the class has to be chosen by other means than the
// root name.
template <>
struct Describe<Scenes::MainScene> {
    using Self = Scenes::MainScene;
    static constexpr FieldDescription fields[] = {GUIDE_SCENE_FIELDS, GUIDE_FIELD("body", body)};
    static constexpr ClassDescription value{"scene", fields};
};

template <>
struct Describe<Scenes::ListScene> {
    using Self = Scenes::ListScene;
    static constexpr FieldDescription fields[] = {GUIDE_SCENE_FIELDS, GUIDE_FIELD("body", body)};
    static constexpr ClassDescription value{"scene", fields};
};

// The rows are spelled as in the other scenes, yet Self makes body lead to the InfoBody table
// here.
template <>
struct Describe<Scenes::InfoScene> {
    using Self = Scenes::InfoScene;
    static constexpr FieldDescription fields[] = {GUIDE_SCENE_FIELDS, GUIDE_FIELD("body", body)};
    static constexpr ClassDescription value{"scene", fields};
};

template <>
struct Describe<Scenes::InfoFinalScene> {
    using Self = Scenes::InfoFinalScene;
    static constexpr FieldDescription fields[] = {GUIDE_SCENE_FIELDS, GUIDE_FIELD("body", body)};
    static constexpr ClassDescription value{"scene", fields};
};

template <>
struct Describe<Scenes::InfoAltScene> {
    using Self = Scenes::InfoAltScene;
    static constexpr FieldDescription fields[] = {GUIDE_SCENE_FIELDS, GUIDE_FIELD("body", body)};
    static constexpr ClassDescription value{"scene", fields};
};

// Both zoom members are plain floats, not optionals, so they print a value even when nothing was
// read: a default gallery ends with "maxZoom": 8, "minZoom": 1.
template <>
struct Describe<Scenes::GalleryScene> {
    using Self = Scenes::GalleryScene;
    static constexpr FieldDescription fields[] = {
        GUIDE_SCENE_FIELDS,
        GUIDE_FIELD("body", body),
        GUIDE_FIELD("maxZoom", maxZoom),
        GUIDE_FIELD("minZoom", minZoom),
    };
    static constexpr ClassDescription value{"scene", fields};
};

template <>
struct Describe<Scenes::ModelScene> {
    using Self = Scenes::ModelScene;
    static constexpr FieldDescription fields[] = {GUIDE_SCENE_FIELDS, GUIDE_FIELD("body", body)};
    static constexpr ClassDescription value{"scene", fields};
};

// Shares the element name marker with MarkerAR but has different rows, so the two tables are not
// interchangeable.
template <>
struct Describe<Marker> {
    using Self = Marker;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("name", Name),
        GUIDE_FIELD("title", Title),
        GUIDE_FIELD("description", Description),
        GUIDE_FIELD("icon", Icon),
        GUIDE_FIELD("action", Action),
        GUIDE_FIELD("data", Data),
        GUIDE_FIELD("latitude", Latitude),
        GUIDE_FIELD("longitude", Longitude),
    };
    static constexpr ClassDescription value{"marker", fields};
};

template <>
struct Describe<Markers> {
    using Self = Markers;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("marker", Marker),
    };
    static constexpr ClassDescription value{"markers", fields};
};

template <>
struct Describe<MarkerAR> {
    using Self = MarkerAR;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("tag", Tag),
        GUIDE_FIELD("type", Type),
        GUIDE_FIELD("dataset", Dataset),
        GUIDE_FIELD("model", Model),
        GUIDE_FIELD("action", Action),
        GUIDE_FIELD("description", Description),
        GUIDE_FIELD("data", Data),
    };
    static constexpr ClassDescription value{"marker", fields};
};

// Uses the same two element names as Markers; the class asked for, not the root name in the
// document, tells them apart.
template <>
struct Describe<MarkersAR> {
    using Self = MarkersAR;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("marker", Marker),
    };
    static constexpr ClassDescription value{"markers", fields};
};

template <>
struct Describe<Waypoint> {
    using Self = Waypoint;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("address", Address),
        GUIDE_FIELD("latitude", Latitude),
        GUIDE_FIELD("longitude", Longitude),
    };
    static constexpr ClassDescription value{"waypoint", fields};
};

template <>
struct Describe<Direction> {
    using Self = Direction;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("name", Name),
        GUIDE_FIELD("start", Start),
        GUIDE_FIELD("end", End),
    };
    static constexpr ClassDescription value{"direction", fields};
};

template <>
struct Describe<Directions> {
    using Self = Directions;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("direction", Direction),
    };
    static constexpr ClassDescription value{"directions", fields};
};

// Has the same single row as Lowerdropdown and differs in the root element. Describe is keyed by
// class, so each needs its own specialization.
template <>
struct Describe<Upperdropdown> {
    using Self = Upperdropdown;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("waypoint", Waypoint),
    };
    static constexpr ClassDescription value{"upperdropdown", fields};
};

template <>
struct Describe<Lowerdropdown> {
    using Self = Lowerdropdown;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("waypoint", Waypoint),
    };
    static constexpr ClassDescription value{"lowerdropdown", fields};
};

// A colour has no element name of its own: it is read under the names of the theme's fields.
template <>
struct Describe<Color> {
    using Self = Color;
    // Each component is a std::uint8_t and so gets the Byte kind; a default colour prints {"r": 0,
    // "g": 0, "b": 0, "a": 0}.
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("r", r),
        GUIDE_FIELD("g", g),
        GUIDE_FIELD("b", b),
        GUIDE_FIELD("a", a),
    };
    static constexpr ClassDescription value{"", fields};
};

// Colours are held by value, so field() gives them an accessor that returns the member itself and
// never nullptr. A missing colour therefore prints as an object of zeros, not as null.
template <>
struct Describe<Theme> {
    using Self = Theme;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("foreground", foreground),
        GUIDE_FIELD("background", background),
        GUIDE_FIELD("text", text),
        GUIDE_FIELD("icon", icon),
        GUIDE_FIELD("black", black),
        GUIDE_FIELD("transparent", transparent),
    };
    static constexpr ClassDescription value{"theme", fields};
};

// The theme is optional, unlike the colours in it: without one its key prints null, and with one
// all six colours print.
template <>
struct Describe<Settings> {
    using Self = Settings;
    static constexpr FieldDescription fields[] = {
        GUIDE_FIELD("title", title),
        GUIDE_FIELD("theme", theme),
        GUIDE_FIELD("defaultLanguage", defaultLanguage),
    };
    static constexpr ClassDescription value{"settings", fields};
};

}  // namespace Assets::Scripts::Entities::Reading

#undef GUIDE_SCENE_FIELDS
#undef GUIDE_WRAPPED
#undef GUIDE_FIELD
