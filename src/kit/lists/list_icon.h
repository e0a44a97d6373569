#pragma once

#include "frame/base_view.h"

namespace kit {

/// How an icon shows that it is the chosen one.
enum class Marker { None, Ring, Tick };

/// One choice in an item list. The list does the hit test; a level overrides `onClick()`.
class ListIconView : public frame::BaseView {
public:
    static constexpr const char* kMarkerName = "list_yes";

    /// The icon has been chosen, at this window point. Both are called, in this order.
    virtual void onClick([[maybe_unused]] engine::Vec2 location) {}
    virtual void onClick() {}
    /// Puts the marker on or takes it off.
    void onClickEffect(bool selected);

    /// Adds a picture. The first one gives the icon its size, with a margin.
    void addFile(const std::string& file, float scale = 1);
    /// Adds a picture behind the others, which gives the icon its size.
    void addBgFile(const std::string& file);
    /// Fills an icon of this size with two nodes side by side.
    void addMoreNode(engine::Node* left, engine::Node* right, engine::Size size);

    /// From 1; 0 for the icon that clears the choice.
    int getIconNum() const { return number_; }
    void setIconNum(int number) { number_ = number; }
    /// The type of the list that the icon belongs to.
    int getIconStyle() const { return style_; }
    void setIconStyle(int style) { style_ = style; }
    engine::Node* getListView() const { return list_; }
    void setListView(engine::Node* list) { list_ = list; }
    Marker getIsClickFlag() const { return marker_; }
    void setIsClickFlag(Marker marker) { marker_ = marker; }
    const std::string& getFileName() const { return fileName_; }
    void setFileName(std::string file) { fileName_ = std::move(file); }

private:
    void centerOnSize(engine::Size size);
    void place(engine::Node* part, std::string name, engine::Vec2 shares, int z = 0);

    int number_ = 0;
    int style_ = 0;
    engine::Weak<engine::Node> list_;
    Marker marker_ = Marker::None;
    std::string fileName_;
};

}  // namespace kit
