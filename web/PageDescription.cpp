// Layout and texts from the shared layer, written out for the page's script.
#include "web/PageDescription.h"

#include <cstddef>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "frontend/Accelerators.h"
#include "frontend/CaptionLayers.h"
#include "frontend/FrontEnd.h"
#include "frontend/HelpDialogLayout.h"
#include "frontend/KeyPress.h"
#include "frontend/MainWindowLayout.h"
#include "frontend/Pictures.h"
#include "frontend/SpeedButtons.h"
#include "frontend/TextStyles.h"
#include "frontend/Texts.h"

namespace zelvor {

namespace {

// Builds one JSON object as a string: PageDescription opens it, passes a single Json writer
// through the section functions in turn, closes it and takes the text out. Each section adds its
// own members to the object left open by its caller, so a section must close exactly what it
// opened. The writer keeps only the text so far and a flag that says whether the next item needs a
// comma; it doesn't check nesting or that brackets match. Sections refer to one another by number
// or name: a role is a position in the styles, a picture a position in the pictures, and a message
// button's answer a name in the answers.
class Json {
public:
    // A value written as it stands: null, true or false.
    Json& literal(std::string_view text) {
        separate();
        out_ += text;
        return *this;
    }
    // The comma goes before the name, if one is due; marking the writer fresh again then keeps a
    // comma from landing between the colon and the value. Exactly one value must follow:
    // key("a").number(1).key("b").number(2) gives "a":1,"b":2.
    Json& key(std::string_view name) {
        separate();
        quoted(name);
        out_ += ':';
        fresh_ = true;
        return *this;
    }
    Json& text(std::string_view value) {
        separate();
        quoted(value);
        return *this;
    }
    Json& number(int value) {
        separate();
        out_ += std::to_string(value);
        return *this;
    }
    // Four numbers in the order x, y, width, height, so an area at 3, 4 sized 20 by 10 becomes
    // [3,4,20,10].
    Json& rect(Rect area) {
        open('[');
        number(area.x).number(area.y).number(area.width).number(area.height);
        return close(']');
    }
    // A container is itself an item of the one around it, so it may need a comma before it, while
    // its own first item must not have one.
    Json& open(char bracket) {
        separate();
        out_ += bracket;
        fresh_ = true;
        return *this;
    }
    // No comma is written before a closing bracket. Clearing the flag matters for an empty
    // container: nothing inside it has cleared the flag, and the next sibling would otherwise lose
    // its comma.
    Json& close(char bracket) {
        out_ += bracket;
        fresh_ = false;
        return *this;
    }
    // Moves the text out, so it is the last call on a writer.
    std::string take() { return std::move(out_); }

private:
    // Every item passes through here once before it is written. The flag is used up by that, so
    // the first item after an opening bracket or a key goes without a comma and the next one gets
    // it.
    void separate() {
        if (!fresh_) out_ += ',';
        fresh_ = false;
    }
    // Quotes and backslashes get a backslash in front; all other bytes are copied as they are, so
    // multi-byte UTF-8 characters come through whole.
    void quoted(std::string_view value) {
        out_ += '"';
        for (char c : value) {
            if (c == '"' || c == '\\') out_ += '\\';
            out_ += c;
        }
        out_ += '"';
    }

    std::string out_;
    // Starts true so that the outermost bracket has no comma before it.
    bool fresh_ = true;
};

// The page finds a counter by its kind and styles each label by its role.
struct LabelText {
    // Used only to look up the label's place; the control's number isn't written out.
    Control control;
    std::string_view kind;
    TextRole role;
    std::string_view text;
};

// Level and score each have a kind of their own, while the two fixed captions beside them share
// one, so a kind doesn't always name a single label.
void Labels(Json& json) {
    const LabelText labels[] = {
        {Control::Label1, "caption", TextRole::Counter, Texts::LevelLabel},
        {Control::Label2, "caption", TextRole::Counter, Texts::ScoreLabel},
        {Control::Label3, "level", TextRole::Window, Texts::LevelPlaceholder},
        {Control::Label4, "score", TextRole::Window, Texts::ScorePlaceholder},
        {Control::Label5, "title", TextRole::Title, Texts::Title},
        {Control::Label6, "version", TextRole::Version, Texts::VersionLabel},
    };
    json.key("labels").open('[');
    for (const LabelText& label : labels)
        json.open('{')
            .key("kind")
            .text(label.kind)
            .key("role")
            .number(static_cast<int>(label.role))
            .key("at")
            .rect(MainWindowLayout::geometry(label.control))
            .key("text")
            .text(label.text)
            .close('}');
    json.close(']');
}

// Entries follow the order of Button, so a position in the array is also the button's number.
void Buttons(Json& json) {
    json.key("buttons").open('[');
    for (int index = 0; index < ButtonCount; ++index) {
        const auto button = static_cast<Button>(index);
        const Texts::ButtonText& text = Texts::Buttons[static_cast<std::size_t>(index)];
        // The one-character view written below points into this optional, which therefore has to
        // be a named local that lives until the text is copied. A caption without an accelerator
        // gives an empty string.
        const std::optional<char> letter = AcceleratorOf(text.caption);
        // A button without a picture is written as -1, which can't be mistaken for a position in
        // the pictures array.
        const std::optional<PictureName> picture = PictureOfButton(button);
        json.open('{')
            .key("at")
            .rect(MainWindowLayout::geometry(ControlOf(button)))
            .key("caption")
            .text(text.caption)
            .key("hint")
            .text(ShownHint(button, true))
            .key("disabledHint")
            .text(ShownHint(button, false))
            .key("letter")
            .text(letter ? std::string_view(&*letter, 1) : std::string_view{})
            .key("picture")
            .number(picture ? static_cast<int>(*picture) : -1)
            .close('}');
    }
    json.close(']');
}

// One [width,height] pair for each picture, in the order of PictureName, so the picture number
// given with a button finds its size here.
void Pictures(Json& json) {
    json.key("pictures").open('[');
    for (int index = 0; index < PictureCount; ++index) {
        const Size size = PictureOf(static_cast<PictureName>(index)).size();
        json.open('[').number(size.width).number(size.height).close(']');
    }
    json.close(']');
}

// Gives the CSS notation: red 255, green 0, blue 128 becomes "rgb(255, 0, 128)".
std::string Css(Rgb colour) {
    return "rgb(" + std::to_string(colour.red) + ", " + std::to_string(colour.green) + ", " +
           std::to_string(colour.blue) + ")";
}

// The window's colours, which the page's style takes as custom properties of these names.
void Colours(Json& json) {
    const std::pair<std::string_view, Rgb> colours[] = {
        {"navy", Palette::Navy},   {"silver", Palette::Silver}, {"gray", Palette::Gray},
        {"white", Palette::White}, {"black", Palette::Black},   {"red", Palette::Red},
        {"blue", Palette::Blue},   {"peach", Palette::Peach},
    };
    json.key("palette").open('{');
    for (const auto& [name, colour] : colours)
        json.key(name).text(Css(colour));
    json.close('}');
    // A disabled caption: the text in its layer that stands in place, the others as shadows.
    std::string colour;
    std::string shadows;
    // The layer with no offset supplies the text colour; each other layer adds a shadow to a
    // comma-separated list, as CSS text-shadow takes it. A white layer at offset 1, 1 gives "1px
    // 1px 0 rgb(255, 255, 255)", where the 0 is the blur radius and keeps the shadow's edges
    // sharp.
    for (const CaptionLayer& layer : CaptionLayers(false)) {
        if (layer.offset == Point{}) {
            colour = Css(layer.colour);
            continue;
        }
        if (!shadows.empty()) shadows += ", ";
        shadows += std::to_string(layer.offset.x) + "px " + std::to_string(layer.offset.y) +
                   "px 0 " + Css(layer.colour);
    }
    // The object opened here stays open over both statements; the second one closes it.
    json.key("disabledCaption").open('{').key("colour").text(colour);
    json.key("shadow").text(shadows).close('}');
}

// The answer must be one of the names that EntryNumbers lists under "answers", since that is where
// its number is given.
struct Answered {
    std::string_view caption;
    std::string_view answer;
};

// The names passed in for the messages are also the names EntryNumbers uses under "dialogs", so a
// dialog's number and its texts can be matched; a new message needs an entry in both.
void Message(Json& json, std::string_view name, std::string_view title, std::string_view text,
             std::initializer_list<Answered> buttons) {
    json.key(name).open('{').key("title").text(title).key("text").text(text);
    json.key("buttons").open('[');
    for (const Answered& button : buttons)
        json.open('{')
            .key("caption")
            .text(button.caption)
            .key("answer")
            .text(button.answer)
            .close('}');
    json.close(']').close('}');
}

// In the order of TextRole: the face, the character height in pixels, and bold or not.
void Styles(Json& json) {
    json.key("styles").open('[');
    // The position in this array is the number written as a label's role, so the entries carry no
    // role of their own. Bold goes out as a bare true or false, not as a quoted string.
    for (const TextStyle& style : TextStyles)
        json.open('{')
            .key("face")
            .text(style.face == Typeface::Script ? "script" : "sans")
            .key("pixels")
            .number(style.pixels)
            .key("bold")
            .literal(style.bold ? "true" : "false")
            .close('}');
    json.close(']');
}

// Adds one named member holding a place and a text, so an object must be open when it is called.
// The text size matters for controls whose place depends on their text; it stays zero unless the
// caller gives one.
void HelpLabel(Json& json, std::string_view name, HelpControl control, std::string_view text,
               Size textSize = {}) {
    json.key(name)
        .open('{')
        .key("at")
        .rect(HelpDialogLayout::geometry(control, textSize))
        .key("text")
        .text(text)
        .close('}');
}

void Help(Json& json) {
    json.key("help").open('{').key("title").text(Texts::HelpTitle);
    const Size client = HelpDialogLayout::ClientSize();
    json.key("client").open('[').number(client.width).number(client.height).close(']');
    // Both arrays are indexed by the row of Texts::KeyTable, pairing Label1 with Label5, Label2
    // with Label6 and so on. A row added to the table needs a control added to each of them, or
    // the loop reads past their ends.
    constexpr HelpControl keyLabels[] = {HelpControl::Label1, HelpControl::Label2,
                                         HelpControl::Label3, HelpControl::Label4};
    constexpr HelpControl actionLabels[] = {HelpControl::Label5, HelpControl::Label6,
                                            HelpControl::Label7, HelpControl::Label8};
    json.key("keys").open('[');
    for (std::size_t row = 0; row < Texts::KeyTable.size(); ++row) {
        json.open('{');
        HelpLabel(json, "key", keyLabels[row], Texts::KeyTable[row].key);
        HelpLabel(json, "action", actionLabels[row], Texts::KeyTable[row].action);
        json.close('}');
    }
    json.close(']');
    HelpLabel(json, "copyright", HelpControl::Label9, Texts::CopyrightLine);
    // The page centres the credit's text itself, so the line takes the whole band to centre in.
    const int creditBand = HelpDialogLayout::geometry(HelpControl::Bevel4).width;
    // Only the width is given, with a height of 0.
    HelpLabel(json, "credit", HelpControl::Label10, Texts::CreditLine, {creditBand, 0});
    HelpLabel(json, "link", HelpControl::WebLabel1, Texts::LinkText);
    json.key("address").text(Texts::WebsiteAddress);
    HelpLabel(json, "cancel", HelpControl::BitBtn1, Texts::CancelCaption);
    json.key("cancelHint").text(Texts::CancelHint);
    // Kept in a local for the same reason as a button's letter: the view passed on points into it.
    const std::optional<char> cancelLetter = AcceleratorOf(Texts::CancelCaption);
    json.key("cancelLetter")
        .text(cancelLetter ? std::string_view(&*cancelLetter, 1) : std::string_view{});
    // The stock Cancel glyph is a red cross, as on the Close button.
    json.key("cancelPicture").number(static_cast<int>(PictureName::Close));
    json.close('}');
}

struct Named {
    std::string_view name;
    int value;
};

// Writes the pairs as an object from name to number, in the order given.
void Numbers(Json& json, std::string_view name, std::initializer_list<Named> numbers) {
    json.key(name).open('{');
    for (const Named& number : numbers)
        json.key(number.name).number(number.value);
    json.close('}');
}

// Scoped enumerations don't convert to int by themselves; this makes the cast in one place, so the
// tables below can mix different enumerations.
template <typename E>
Named Value(std::string_view name, E value) {
    return {name, static_cast<int>(value)};
}

// The numbers the module's entry points take and give, under the names the page knows: the
// browser's names of the keys that mean something, the dialogs and their answers.
void EntryNumbers(Json& json) {
    Numbers(json, "namedKeys",
            {Value("ArrowLeft", NamedKey::Left), Value("ArrowUp", NamedKey::Up),
             Value("ArrowRight", NamedKey::Right), Value("ArrowDown", NamedKey::Down),
             Value(" ", NamedKey::Space), Value("Enter", NamedKey::Enter),
             Value("Escape", NamedKey::Escape)});
    // Kept out of namedKeys because no browser key name stands for it.
    json.key("unnamedKey").number(static_cast<int>(NamedKey::None));
    Numbers(json, "dialogs",
            {Value("help", Dialog::Help), Value("exitQuestion", Dialog::ExitQuestion),
             Value("gameOver", Dialog::GameOver)});
    Numbers(json, "answers",
            {Value("ok", Answer::Ok), Value("yes", Answer::Yes), Value("no", Answer::No),
             Value("cancel", Answer::Cancel)});
    // These two convert to int without a cast, so they don't go through Value.
    Numbers(json, "keyResults", {{"notTaken", KeyNotTaken}, {"taken", KeyTaken}});
}

}  // namespace

std::string PageDescription() {
    Json json;
    json.open('{').key("title").text(Texts::WindowTitle);
    const Size client = MainWindowLayout::ClientSize();
    json.key("client").open('[').number(client.width).number(client.height).close(']');
    Styles(json);
    // Numbers for roles that the page needs by name; like the role of a label, each is a position
    // in the styles array.
    json.key("roles")
        .open('{')
        .key("window")
        .number(static_cast<int>(TextRole::Window))
        .key("dialog")
        .number(static_cast<int>(TextRole::Dialog))
        .key("keyName")
        .number(static_cast<int>(TextRole::KeyName))
        .close('}');
    Labels(json);
    Buttons(json);
    Pictures(json);
    // The glass's frame, which a finger's gestures are read on.
    json.key("glass").rect(MainWindowLayout::geometry(Control::Bevel3));
    json.key("glassName").text(Texts::GlassName);
    json.key("levelName").text(Texts::LevelDescription);
    json.key("scoreName").text(Texts::ScoreDescription);
    json.key("glassDescription").text(Texts::GlassDescription);
    Colours(json);
    Message(json, "gameOver", Texts::GameOverTitle, Texts::GameOverText,
            {{Texts::OkCaption, "ok"}});
    Message(json, "exitQuestion", Texts::ExitQuestionTitle, Texts::ExitQuestionText,
            {{Texts::YesCaption, "yes"}, {Texts::NoCaption, "no"}});
    Help(json);
    EntryNumbers(json);
    // The outer object has to be closed before the text is taken, as take() adds nothing to it.
    return json.close('}').take();
}

}  // namespace zelvor
