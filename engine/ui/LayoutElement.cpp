/*
 * Keeps the stated sizes, priority and ignore flag as plain values for the layout to read later.
 * Every setter requests a redraw, even for an unchanged value, but runs no layout itself, so
 * rectangles keep their old sizes until a rebuild.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/runtime/Application.h"

namespace Engine::UI {

void LayoutElement::Changed() {
  Application::RequestRedraw();
}

void LayoutElement::SetIgnoreLayout(bool v) {
  _ignore = v;
  Changed();
}
void LayoutElement::SetMinWidth(float v) {
  _minWidth = v;
  Changed();
}
void LayoutElement::SetMinHeight(float v) {
  _minHeight = v;
  Changed();
}
void LayoutElement::SetPreferredWidth(float v) {
  _preferredWidth = v;
  Changed();
}
void LayoutElement::SetPreferredHeight(float v) {
  _preferredHeight = v;
  Changed();
}
void LayoutElement::SetFlexibleWidth(float v) {
  _flexibleWidth = v;
  Changed();
}
void LayoutElement::SetFlexibleHeight(float v) {
  _flexibleHeight = v;
  Changed();
}
void LayoutElement::SetLayoutPriority(int p) {
  _priority = p;
  Changed();
}

}  // namespace Engine::UI
