#pragma once

#include "content/PageText.h"
#include "content/ScreenAnimation.h"
#include "content/Theme.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class Animator;
class Button;
class FocusRing;
class GameObject;
class Image;
class LayoutElement;
class RectTransform;
class Scene;
class Sprite;
class Text;
class Transform;
class VerticalLayoutGroup;
struct RectOffset;
} // namespace Engine

namespace Corvane::Quintara::Content {

// The few building blocks every page is made of, in the app's one visual identity, so that a
// page is assembled from them rather than from hand-set widgets. Measures are reference-canvas
// units (1080 x 1920).
class WidgetFactory {
public:
    struct Art {
        std::shared_ptr<Engine::Sprite> background;
        std::shared_ptr<Engine::Sprite> button;
        std::shared_ptr<Engine::Sprite> card;
        std::shared_ptr<Engine::Sprite> brand;
    };
    enum class TextRole { Title, Lead, Heading, Body, ButtonLabel };
    enum class ButtonStyle { Primary, Secondary, Link };

    WidgetFactory(Engine::Scene& scene, Theme theme, ScreenAnimation animation, Art art);

    const Theme& GetTheme() const { return m_Theme; }
    const Art& GetArt() const { return m_Art; }

    // The screen canvas: scaled from the reference size, with a raycaster for taps.
    Engine::GameObject& Canvas(std::string name);
    // The phone-shaped column the pages live in: the reference width, centred, the canvas's height.
    Engine::GameObject& PhoneFrame(std::string name, Engine::Transform& canvas);
    // A full-size container (no graphic of its own).
    Engine::GameObject& Container(std::string name, Engine::Transform& parent);
    // The soft full-screen background behind every page. It is the canvas's, not a page's: it
    // stays still while pages fade and slide over it, so it is never redrawn faded or cut.
    Engine::GameObject& Backdrop(Engine::Transform& canvas);
    // A full-screen page over the backdrop, faded as a whole by its canvas group.
    Engine::GameObject& Page(std::string name, Engine::Transform& parent);
    // The page's title, centred in the header band.
    Engine::Text& Title(Engine::GameObject& page, std::string text);
    // The lead line centred under the title, in a band `height` high.
    Engine::Text& Lead(Engine::GameObject& page, std::string text, float height);
    // A wrapped text in one of the roles; as a child of a layout group it takes its text's height.
    Engine::Text& Paragraph(Engine::Transform& parent, std::string name, std::string text, TextRole role);
    // A heading (when authored) over its body, as one block of a scrolled column.
    Engine::GameObject& Section(Engine::Transform& parent, std::string name,
                                const PageText::Section& section);
    // A rounded white card over the whole of its rect (no layout of its own; the caller places it
    // or gives it a column), for blocks that stand out from the page: comments, tips, popups.
    Engine::Image& Surface(Engine::Transform& parent, std::string name);
    // Lays the object's children out one under the other, each as tall as its content.
    static Engine::VerticalLayoutGroup& Column(Engine::GameObject& object, float spacing,
                                               const Engine::RectOffset& padding);
    // Makes a row of a column that holds controls `height` tall at the reference canvas; where the
    // canvas is scaled down so far that this would be shorter than a finger on screen, the row
    // grows to the touch minimum.
    static Engine::LayoutElement& ControlRow(Engine::GameObject& row, float height);
    // The brand picture, centred in a column.
    Engine::GameObject& Illustration(Engine::Transform& parent, std::string name);
    // A vertical scroll view between the header and the footer's `footerRows` rows of buttons;
    // answers the column of content that scrolls (anchored at the top, growing with its children).
    Engine::RectTransform& ScrollView(Engine::GameObject& page, int footerRows);
    // A fixed area between the header and the footer for a page's own widgets.
    Engine::GameObject& Body(Engine::GameObject& page, std::string name, float topInset, int footerRows);
    // A rounded button with a centred label ("Label").
    Engine::Button& MakeButton(Engine::Transform& parent, std::string name, std::string label,
                               ButtonStyle style);
    Engine::Button& PrimaryButton(Engine::Transform& parent, std::string name, std::string label) {
        return MakeButton(parent, std::move(name), std::move(label), ButtonStyle::Primary);
    }
    // Places a button in the footer of `rows` rows: `row` 0 is the bottom row; `count` buttons
    // share a row evenly.
    void PlaceInFooter(Engine::Button& button, int row, int index, int count, int rows) const;
    // The keyboard's focus ring, over everything else under the canvas: call it last. Its dark
    // band is the title colour and its light band the surface colour, so that it stands out
    // from every colour of the palette.
    Engine::FocusRing& FocusRing(Engine::Transform& canvas);
    // The page's "in" and "out" animation: Hidden -in-> In -> Shown -out-> Out -> Hidden, each
    // state with exactly one clip of at most a second.
    Engine::Animator& FadeSlideAnimator(Engine::GameObject& page) const;

    // Where the footer's top edge lies above the bottom of the page.
    float FooterHeight(int rows) const;

private:
    Engine::GameObject& UiObject(std::string name, Engine::Transform& parent);

    Engine::Scene& m_Scene;
    Theme m_Theme;
    ScreenAnimation m_Animation;
    Art m_Art;
};

} // namespace Corvane::Quintara::Content
