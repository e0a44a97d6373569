#include "engine/text/fonts.h"

#include <pango/pangocairo.h>

#include <future>

#ifdef __SANITIZE_ADDRESS__
// Fontconfig links its caches by offsets, which the leak checker cannot follow. Every other leak still shows.
extern "C" const char* __lsan_default_suppressions() {
    // D-Bus, which SDL loads on a desktop, leaves a table of its own behind too.
    return "leak:libfontconfig.so\nleak:libdbus-1.so";
}
extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif

namespace engine {
namespace {

std::string textLanguage = "en";

// The same Han character is written differently in each of these.
const char* eastAsianFamily(const std::string& language) {
    if (language.starts_with("ja")) return "Noto Sans CJK JP";
    if (language.starts_with("ko")) return "Noto Sans CJK KR";
    return "Noto Sans CJK SC";
}

/// Loaded once and kept for the whole process.
PangoFontMap* fontMap = nullptr;

PangoContext* newContext(const std::string& language) {
    PangoContext* context = pango_font_map_create_context(fontMap);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
    pango_context_set_round_glyph_positions(context, false);
    pango_context_set_language(context, pango_language_from_string(language.c_str()));
    return context;
}

PangoLayout* newLayout(const std::string& family, const std::string& language) {
    PangoContext* context = newContext(language);
    PangoLayout* layout = pango_layout_new(context);
    g_object_unref(context);

    const std::string families =
        family + ",Quicksand,Noto Sans,Noto Sans Arabic,Noto Sans Thai," + eastAsianFamily(language);
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, families.c_str());
    pango_font_description_set_weight(font, PANGO_WEIGHT_BOLD);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    return layout;
}

const std::future<void>& fontLoading() {
    static const std::future<void> loading = std::async(std::launch::async, [] {
        fontMap = pango_cairo_font_map_new();
        // The first text that is laid out pays for reading the fonts and for Pango's own tables.
        PangoLayout* sample = newLayout("Quicksand", "en");
        pango_layout_set_text(sample, "Luna", -1);
        pango_layout_get_size(sample, nullptr, nullptr);
        g_object_unref(sample);
    });
    return loading;
}

}  // namespace

void warmUpFonts() {
    fontLoading();
}

void setTextLanguage(const std::string& tag) {
    textLanguage = tag;
}

PangoLayout* newPangoLayout(const std::string& family) {
    fontLoading().wait();
    return newLayout(family, textLanguage);
}

}  // namespace engine
