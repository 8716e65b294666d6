/*
 * Checks one screen document against what its kind of screen needs when it is built, and gathers
 * the pictures, models, links and galleries it refers to. checkScreen runs a ScreenChecker once:
 * the document goes through the real reader, then header, footer and body are walked by the class
 * descriptions of the kind, and the walk for unknown elements comes last. Faults go to the shared
 * Report, while references pile up in uses_, which is returned. The order matters because the
 * earlier checks fill explained_, which the last walk is given.
 */
#include "app/check/ScreenCheck.h"

#include "platform/io/ResourceStore.h"

#include <algorithm>
#include <set>
#include <string_view>

#include "app/check/ContentPosition.h"
#include "app/check/DocumentView.h"
#include "app/check/MarkupCheck.h"
#include "app/check/UnclosedMarkup.h"
#include "app/check/UnknownElements.h"
#include "documents/DocumentReader.h"
#include "documents/reading/Lexical.h"
#include "documents/entities/scenes/GalleryScene.h"
#include "documents/reading/SceneKinds.h"
#include "screens/FooterRoles.h"
#include "screens/ZoomLimits.h"

namespace guide::check {

namespace Entities = Assets::Scripts::Entities;

namespace {

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// The number decides the noun: 1 gives "1 button", while 0 and 2 give "0 buttons" and "2 buttons".
std::string count(std::size_t n, std::string_view one, std::string_view many) {
  return std::to_string(n) + " " + std::string(n == 1 ? one : many);
}

// Holds references to the screen and the report, so both must outlive it. It serves for one run,
// since run() moves the gathered uses out.
class ScreenChecker {
 public:
  ScreenChecker(const ScreenDocument& screen, Report& report)
      : screen_(screen), report_(report), kind_(Reading::findSceneKind(screen.kind)) {}

  ScreenUses run() {
    // The read is done only for its error. A refused document is still walked below, because the
    // walk uses the element tree and can report more faults in the same pass.
    const auto read = Entities::readScene(screen_.kind, screen_.document.text());
    if (!read) report_.error(screen_.file, read.error().line, read.error().column, read.error().message);
    const Element* rootElement = screen_.document.root();
    // Without a known kind and its expected root element there is no description to walk by, so no
    // uses are returned. This must stay ahead of the first use of kind_, which may be null.
    if (kind_ == nullptr || rootElement == nullptr || rootElement->name != kind_->description->element) return {};
    root_ = Node{rootElement, kind_->description};
    const auto* bodyField = findField(*kind_->description, "body");
    body_ = bodyField != nullptr ? bodyField->itemClass : nullptr;

    checkHeader();
    checkFooter();
    checkBody();

    // explained_ is passed by address and has to be complete by now: it holds the misspelt
    // elements that needed() has already reported with a reason.
    UnknownElementWalk walk{screen_.file, screen_.kind, kind_->description, body_, &explained_};
    reportUnknownElements(walk, root_, report_);
    return std::move(uses_);
  }

 private:
  // A missing element and an empty one both give "". Checks that must tell them apart ask value()
  // for the element itself.
  std::string text(Node node, std::string_view element) const {
    return screen_.document.content(value(node, element)).value_or("");
  }

  // The kind is named where another kind reads the same element differently.
  std::string_view kindOf(Node parent) const {
    return parent.description == kind_->description || parent.description == body_ ? std::string_view(screen_.kind)
                                                                                  : std::string_view();
  }

  // A record or list that the screen needs and lacks; reported at its misspelling when there is one.
  void needed(Node parent, std::string_view element, const std::string& why) {
    // One fault gives one finding: a misspelt child is reported where it stands, with the reason
    // in brackets, and remembered in explained_. Otherwise the reason is reported at the parent,
    // so the parent must be a node that was found.
    if (const Element* misspelt = misspeltChild(parent, element)) {
      explained_.insert(misspelt);
      report_.error(screen_.file, misspelt->line, misspelt->column,
                    unknownElementMessage(misspelt->name, parent.element->name, kindOf(parent), element) + " (" +
                        why + ")");
      return;
    }
    report_.error(screen_.file, parent.element->line, parent.element->column, why);
  }

  std::string needs(std::string_view element, std::string_view parent) const {
    return "the " + screen_.kind + " screen needs " + inQuotes(element) + " in " + inQuotes(parent);
  }

  void addPicture(Node node, std::string_view element) {
    const Element* at = value(node, element);
    std::string path = screen_.document.content(at).value_or("");
    // An empty path names no picture and is not recorded. The element is kept with the path so
    // that a later finding can point at it.
    if (!path.empty()) uses_.pictures.push_back(ResourceUse{std::move(path), at});
  }

  // The texts a visitor reads: markup that would not come out as meant.
  void checkStoredText(Node node, std::string_view element) {
    // The element is followed only inside the loop, so this relies on empty text, which is what a
    // missing element gives, having no findings.
    const Element* at = value(node, element);
    for (std::string& finding : storedTextFindings(screen_.document.content(at).value_or(""))) {
      report_.warning(screen_.file, at->line, at->column, std::move(finding));
    }
  }

  void checkConvertedText(Node node, std::string_view element) {
    const Element* at = value(node, element);
    const std::string content = screen_.document.content(at).value_or("");
    for (std::string& finding : convertedTextFindings(content, screen_.background)) {
      report_.warning(screen_.file, at->line, at->column, std::move(finding));
    }
    for (MarkupFault& fault : unclosedMarkupFaults(content)) {
      // The offset counts characters of the content, not of the file; it is turned into a line and
      // column with the help of the two characters found there.
      const auto place = contentPosition(screen_.document, *at, fault.offset, std::string_view(content).substr(fault.offset, 2));
      report_.warning(screen_.file, place.line, place.column, std::move(fault.message));
    }
  }

  void addLink(Node node) {
    const Element* actionAt = value(node, "action");
    const Element* dataAt = value(node, "data");
    std::string action = screen_.document.content(actionAt).value_or("");
    if (action.empty()) return;  // no action: a hidden slot, or a tap that does nothing
    uses_.links.push_back(Link{std::move(action), screen_.document.content(dataAt).value_or(""), node.element, actionAt, dataAt});
  }

  // A tile or list entry stays on the screen without an action (unlike a bar button, which is
  // hidden), so a tap on it does nothing.
  void addTap(Node node, std::string_view what) {
    // addLink records nothing for an empty action, so a node yields either a link or the warning
    // below, not both.
    addLink(node);
    if (!text(node, "action").empty()) return;
    const Element* at = value(node, "action");
    // When the action element is missing altogether, the warning points at the tile or entry
    // itself.
    if (at == nullptr) at = node.element;
    report_.warning(screen_.file, at->line, at->column,
                    "the " + std::string(what) + " has no action, so a tap on it does nothing; give it one, or the "
                    "action \"none\" if it is only to be read");
  }

  void checkHeader() {
    const Node header = record(root_, "header");
    if (!header) {
      needed(root_, "header", needs("header", "scene"));
      return;
    }
    checkStoredText(header, "title");
    const auto buttons = wrapped(header, "buttons");
    // How many buttons have their picture and link recorded. With 3 slots and 4 buttons, the
    // fourth is warned about and used drops to 3; with 2 buttons it stays 2, after an error.
    std::size_t used = buttons ? buttons->items.size() : 0;
    if (screen_.stage != nullptr && screen_.stage->headerSlots) {
      const auto slots = static_cast<std::size_t>(*screen_.stage->headerSlots);
      const std::string stage = "the stage " + inQuotes(screen_.stage->name) + " has " + count(slots, "header slot", "header slots");
      if (!buttons) {
        // A header without buttons is a fault only if the stage is known and has slots to fill.
        if (slots > 0) needed(header, "buttons", stage + ", so \"header\" needs \"buttons\"");
      } else if (buttons->items.size() < slots) {
        report_.error(screen_.file, buttons->wrapper->line, buttons->wrapper->column,
                      "\"buttons\" holds " + count(buttons->items.size(), "button", "buttons") + " but " + stage +
                          ": the bars are not filled and the screen is not built");
      } else if (buttons->items.size() > slots) {
        // Positions count from 0, so items[slots] is the first button beyond the slots, and the
        // message calls it slots + 1.
        const Element* extra = buttons->items[slots].element;
        report_.warning(screen_.file, extra->line, extra->column,
                        "header button " + std::to_string(slots + 1) + " is ignored: " + stage);
      }
      used = std::min(used, slots);
    }
    for (std::size_t i = 0; i < used; ++i) {
      addPicture(buttons->items[i], "icon");
      addLink(buttons->items[i]);
    }
  }

  void checkFooter() {
    const Node footer = record(root_, "footer");
    if (!footer) {
      needed(root_, "footer", needs("footer", "scene"));
      return;
    }
    const auto buttons = wrapped(footer, "buttons");
    // Unlike in the header, the list is required whatever the stage, even when it holds nothing.
    if (!buttons) {
      needed(footer, "buttons", "\"footer\" needs \"buttons\", empty or not");
      return;
    }
    const auto& items = buttons->items;
    if (screen_.stage != nullptr && screen_.stage->footerChildren) {
      const auto children = static_cast<std::size_t>(*screen_.stage->footerChildren);
      // Only too many buttons are an error here; fewer than the stage has children pass.
      if (items.size() > children) {
        const Element* extra = items[children].element;
        report_.error(screen_.file, extra->line, extra->column,
                      "footer button " + std::to_string(children + 1) + " has no slot: the footer of the stage " +
                          inQuotes(screen_.stage->name) + " has " + count(children, "child", "children") +
                          "; the bars are not filled and the screen is not built");
      }
    }
    std::set<std::size_t> replaced;
    if (screen_.kind == "gallery" || screen_.kind == "model") replaced = checkFooterRoles(*buttons);
    for (std::size_t i = 0; i < items.size(); ++i) {
      addPicture(items[i], "icon");
      // A replaced button still shows its picture, but its own action never runs, so its link is
      // not recorded.
      if (replaced.count(i) == 0) addLink(items[i]);
    }
  }

  // The gallery and the model viewer find their buttons by picture name and replace their
  // actions. Returns the positions of the buttons they replace.
  std::set<std::size_t> checkFooterRoles(const WrappedList& buttons) {
    // The pictures come from the document's buttons, then from the stage for the children beyond.
    std::vector<screens::FooterIcon> icons;
    for (const Node& button : buttons.items) {
      // icons.size() is read before push_back adds the entry, so it is the position of the button
      // being added.
      icons.push_back({std::string(engine::resourceName(text(button, "icon"))), screens::turnAfterBuild(icons.size())});
    }
    if (screen_.stage != nullptr) {
      // Starts where the document's buttons end: with 3 buttons and 5 stage pictures, positions 3
      // and 4 come from the stage.
      for (std::size_t i = icons.size(); i < screen_.stage->footerPictures.size(); ++i) {
        const std::string_view picture = engine::resourceName(screen_.stage->footerPictures[i]);
        icons.push_back({std::string(picture), screens::turnAfterBuild(i)});
      }
    }
    const screens::FooterButtons roles = screens::findFooterButtons(icons);
    const bool model = screen_.kind == "model";
    // One role the screen looks for: the position found, if any, the picture that marks it and the
    // message for when it is absent.
    struct Wanted {
      std::optional<std::size_t> found;
      std::string_view picture;
      std::string missing;
    };
    const std::vector<Wanted> wanted = [&] {
      std::vector<Wanted> w{
          {roles.previous, "ListArrow",
           std::string("the first footer button must show \"ListArrow\": it becomes the ") +
               (model ? "turn-left" : "previous-picture") + " button"},
          {roles.next, "ListArrow",
           std::string("the footer needs a second \"ListArrow\" button after the first, for ") +
               (model ? "turning right" : "the next picture")},
          {roles.zoomOut, "Minus", "the footer has no \"Minus\" button (zoom out)"},
          {roles.zoomIn, "Plus", "the footer has no \"Plus\" button (zoom in)"},
      };
      // Only the model viewer has a reset role, so a gallery footer without that button is
      // complete.
      if (model) w.push_back({roles.reset, "Reset", "the footer has no \"Reset\" button"});
      return w;
    }();
    std::set<std::size_t> replaced;
    for (const Wanted& role : wanted) {
      if (!role.found) {
        report_.error(screen_.file, buttons.wrapper->line, buttons.wrapper->column,
                      "the " + screen_.kind + " screen cannot find its buttons: " + role.missing);
        continue;
      }
      replaced.insert(*role.found);
      // A role can be filled by a stage child beyond the document's buttons; such a position has
      // no element here to check, so the size is tested first.
      if (*role.found < buttons.items.size() && text(buttons.items[*role.found], "action").empty()) {
        const Element* button = buttons.items[*role.found].element;
        report_.error(screen_.file, button->line, button->column,
                      "the " + inQuotes(role.picture) + " button has an empty action, which hides it; the " +
                          screen_.kind + " screen replaces any action given");
      }
    }
    return replaced;
  }

  void checkBody() {
    // The limits belong to the scene, so they are checked before a missing body can end this
    // method.
    if (screen_.kind == "gallery") checkZoomLimits();
    const Node body = record(root_, "body");
    if (!body) {
      needed(root_, "body", needs("body", "scene"));
      return;
    }
    const std::string& kind = screen_.kind;
    // The kinds are told apart by exact name; one that is not in this chain gets no check of its
    // body beyond its presence.
    if (kind == "main") checkMain(body);
    else if (kind == "list") checkList(body);
    else if (kind == "info") checkInfo(body);
    else if (kind == "infoFinal") checkInfoFinal(body);
    else if (kind == "infoAlt") checkInfoAlt(body);
    else if (kind == "gallery") checkGallery(body);
    else if (kind == "model") checkModel(body);
  }

  void checkMain(Node body) {
    const Node tiles = record(body, "tiles");
    if (!tiles) {
      needed(body, "tiles", needs("tiles", "body"));
      return;
    }
    for (const Node& group : repeated(tiles, "tilegroup")) {
      for (const Node& tile : repeated(group, "tile")) {
        addPicture(tile, "icon");
        addTap(tile, "tile");
        checkStoredText(tile, "text");
        // A "~" can only be found in text that exists, so the element fetched next is there.
        if (text(tile, "text").find('~') != std::string::npos) {
          const Element* at = value(tile, "text");
          report_.warning(screen_.file, at->line, at->column,
                          "\"~\" shows as a tilde in a tile caption: only list entries break lines at \"~\"");
        }
      }
    }
  }

  void checkList(Node body) {
    addPicture(body, "image");
    const Node list = record(body, "list");
    if (!list) {
      needed(body, "list", needs("list", "body"));
      return;
    }
    for (const Node& entry : repeated(list, "listItem")) {
      // Only a missing element stops the list; an empty "text" passes. The check itself goes on,
      // so later entries are still looked at.
      if (value(entry, "text") == nullptr) {
        needed(entry, "text", "a list entry needs \"text\": the list stops building here");
      }
      addPicture(entry, "image");
      addTap(entry, "list entry");
      checkStoredText(entry, "text");
    }
  }

  void addSlider(Node images) {
    // Counts every picture, even one without an icon path, and lists each gallery once in order of
    // first use. Three pictures that open "a", "b" and "a" give a count of 3 and the galleries "a"
    // and "b".
    SliderUse slider{images.element, 0, {}};
    for (const Node& image : repeated(images, "image")) {
      ++slider.pictures;
      addPicture(image, "icon");
      // addLink rather than addTap: a slider picture without an action brings no warning.
      addLink(image);
      if (text(image, "action") != "gallery") continue;
      std::string gallery = text(image, "data");
      if (gallery.empty()) continue;
      if (std::find(slider.galleries.begin(), slider.galleries.end(), gallery) == slider.galleries.end()) {
        slider.galleries.push_back(std::move(gallery));
      }
    }
    uses_.slider = std::move(slider);
  }

  void checkInfo(Node body) {
    checkStoredText(body, "title");
    checkConvertedText(body, "content");
    // The "images" record must be present on this kind, but it may be empty; the slider is then
    // recorded with 0 pictures.
    const Node images = record(body, "images");
    if (!images) {
      needed(body, "images", needs("images", "body"));
      return;
    }
    addSlider(images);
  }

  void checkInfoFinal(Node body) {
    // Both are optional here: without pictures the slider is hidden, without paragraphs none are built.
    const Node images = record(body, "images");
    // An empty list is treated like a missing one, so uses_.slider stays unset and means that no
    // slider is shown.
    if (images && !repeated(images, "image").empty()) addSlider(images);
    for (const Node& paragraph : repeated(record(body, "pList"), "p")) {
      checkConvertedText(paragraph, "text");
      checkConvertedText(paragraph, "text1");
      const Node image = record(paragraph, "image");
      if (!image || text(image, "icon").empty()) continue;  // no picture, so nothing to tap
      addPicture(image, "icon");
      addLink(image);
      const Element* indexAt = value(image, "index");
      // The index matters only when the tap opens a gallery. A missing or nil index asks for no
      // particular picture, so nothing is recorded for it.
      if (indexAt == nullptr || isNil(*indexAt) || text(image, "action") != "gallery") continue;
      const auto index = Reading::parseInt(text(image, "index"));
      // An index that does not parse is left out; the element goes along with a good one, to give
      // a later finding its place.
      if (index) uses_.paragraphGalleries.push_back(ParagraphGalleryUse{text(image, "data"), *index, indexAt});
    }
  }

  void checkInfoAlt(Node body) {
    // The paragraphs are required here, whereas infoFinal can do without them.
    const Node paragraphs = record(body, "pList");
    if (!paragraphs) {
      needed(body, "pList", needs("pList", "body"));
      return;
    }
    for (const Node& paragraph : repeated(paragraphs, "p")) {
      // These pictures are shown only: no tap, so no link to follow.
      addPicture(record(paragraph, "image"), "icon");
      checkStoredText(paragraph, "text");
      // An empty "text1" loses nothing when it is not shown, so only one with content is warned
      // about.
      if (const Element* second = value(paragraph, "text1"); second != nullptr && !text(paragraph, "text1").empty()) {
        report_.warning(screen_.file, second->line, second->column,
                        "\"text1\" is not shown on the infoAlt screen; the infoFinal screen shows it");
      }
    }
  }

  void checkGallery(Node body) {
    const Node images = record(body, "images");
    if (!images) {
      needed(body, "images", needs("images", "body"));
      return;
    }
    const auto pictures = repeated(images, "image");
    // The list is present but empty, which needed() does not cover, so the error is placed on the
    // list itself.
    if (pictures.empty()) {
      report_.error(screen_.file, images.element->line, images.element->column,
                    "the gallery lists no pictures, so it has none to show");
    }
    for (const Node& image : pictures) {
      addPicture(image, "icon");
      checkStoredText(image, "description");
    }
  }

  // The zoom limits stand on the scene, beside the body. A limit that is no finite number above 0
  // is refused and the default stands in; the zoom buttons apply the upper limit first and the
  // lower one last.
  void checkZoomLimits() {
    // Taken from a default scene, so the comparison below uses the same values that stand in for a
    // missing limit.
    const Assets::Scripts::Entities::Scenes::GalleryScene defaults;
    struct Limit {
      std::string_view name;
      float used;
      const Element* at = nullptr;  // where the limit in use is given
    } lowest{"minZoom", defaults.minZoom}, highest{"maxZoom", defaults.maxZoom};
    // Each limit starts at its default with no element, and both change together only once a given
    // number is accepted. A refused one is therefore compared as the default.
    for (Limit* limit : {&lowest, &highest}) {
      const Element* at = value(root_, limit->name);
      if (at == nullptr || isNil(*at)) continue;
      const auto number = Reading::parseFloat(text(root_, limit->name));
      if (!number) continue;  // the reader refuses the document for it
      if (const auto refusal = screens::zoomLimitRefusal(*number)) {
        report_.error(screen_.file, at->line, at->column,
                      "\"" + std::string(limit->name) + "\" " + *refusal + "; the gallery uses its default instead");
        continue;
      }
      limit->used = *number;
      limit->at = at;
    }
    // Compares the limits in use, so one given alone can cross the other's default: if that
    // default were 3, a lone "minZoom" of 5 would be warned about.
    if (lowest.used > highest.used) {
      // Points at "minZoom" if it was given, else at "maxZoom". One of them is set as long as the
      // defaults themselves are in order.
      const Element* at = lowest.at != nullptr ? lowest.at : highest.at;
      report_.warning(screen_.file, at->line, at->column,
                      "\"minZoom\" is above \"maxZoom\": the zoom buttons hold every picture at the scale of "
                      "\"minZoom\"");
    }
  }

  void checkModel(Node body) {
    const Node model = record(body, "model");
    if (!model) {
      needed(body, "model", needs("model", "body"));
      return;
    }
    // Three outcomes: a missing name is reported through needed(), which also looks for a
    // misspelling, an empty one at its own element, and any other is recorded as a model in use.
    const Element* nameAt = value(model, "name");
    if (nameAt == nullptr) {
      needed(model, "name", needs("name", "model") + ": the path of its 3D model");
    } else if (std::string name = text(model, "name"); name.empty()) {
      report_.error(screen_.file, nameAt->line, nameAt->column, "\"name\" is empty: the model screen needs the path of its 3D model");
    } else {
      uses_.models.push_back(ResourceUse{std::move(name), nameAt});
    }
    // The rotation may be left out, but once present it needs all three axes. Each absent or nil
    // axis gets its own finding.
    if (const Node rotation = record(model, "rotation")) {
      for (std::string_view axis : {"x", "y", "z"}) {
        const Element* angle = value(rotation, axis);
        if (angle == nullptr || isNil(*angle)) {
          needed(rotation, axis, "\"rotation\" needs \"x\", \"y\" and \"z\"; without " + inQuotes(axis) +
                                     " the model keeps the turn of its template");
        }
      }
    }
  }

  const ScreenDocument& screen_;
  Report& report_;
  // Null for a kind that is not known; run() returns before any check follows it.
  const Reading::SceneKind* kind_;
  Node root_;
  const Reading::ClassDescription* body_ = nullptr;
  // Points into the element tree of screen_.document, so the entries hold only as long as that
  // tree.
  std::set<const Element*> explained_;
  ScreenUses uses_;
};

}  // namespace

// The checker is a temporary that lives for this call; its uses are moved into the result before
// it goes.
ScreenUses checkScreen(const ScreenDocument& screen, Report& report) { return ScreenChecker(screen, report).run(); }

// Tells "cannot say" from "none": nullopt when the root or the images are not those of a gallery,
// 0 when the list is there but empty. It reports nothing itself.
std::optional<std::size_t> galleryPictureCount(const Document& document) {
  const auto* kind = Reading::findSceneKind("gallery");
  if (document.root() == nullptr || document.root()->name != kind->description->element) return std::nullopt;
  // The steps are nested without a check between them, so a missing body is passed on as an empty
  // node and the single test below covers both levels.
  const Node images = record(record(Node{document.root(), kind->description}, "body"), "images");
  if (!images) return std::nullopt;
  return repeated(images, "image").size();
}

}  // namespace guide::check
