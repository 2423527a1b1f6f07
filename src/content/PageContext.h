#pragma once

#include "content/WidgetFactory.h"

namespace Corvane::Quintara {
class MenuController;
}

namespace Corvane::Quintara::Content {

class AdSlotFactory;
class ArtLibrary;
class ContentSettings;
class PageTexts;
class StressorCatalogue;
struct PageRow;

// Everything a page builder may use while it assembles its page: the building blocks, the
// authored words, settings and pictures, the catalogue, the controller the page's controls call
// and the banner slots.
struct PageContext {
    WidgetFactory& ui;
    const ArtLibrary& art;
    const PageTexts& texts;
    const ContentSettings& settings;
    StressorCatalogue& catalogue;
    MenuController& controller;
    AdSlotFactory& adSlots;
};

} // namespace Corvane::Quintara::Content
