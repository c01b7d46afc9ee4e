// Tab container.
#include "gui/GUI_TabContainer.h"

#include "engine/DebugLog.h"
#include "gui/GUI_ButtonBase.h"
#include "gui/GUI_WindowTab.h"

GUI_TabContainer::~GUI_TabContainer() { DeletePages(); }

// A null page is reported and dropped. Otherwise the page takes the container's rectangle and a
// back-pointer. Its index is its position, so the first page added is 0 and the third is 2. From
// then on the container owns the page, and DeletePages or the destructor deletes it.
void GUI_TabContainer::AddTab(GUI_WindowTab* page) {
  if (!page) {
    ReportAssertion(false, "GUI_WindowTab", 39);
    return;
  }
  page->SetRect(static_cast<float>(rect.left), static_cast<float>(rect.top),
                static_cast<float>(rect.right), static_cast<float>(rect.bottom));
  page->SetContainer(this);
  page->SetIndex(static_cast<int>(pages.size()));
  pages.push_back(page);
}

void GUI_TabContainer::SelectTab(GUI_WindowTab* page) {
  ReportAssertion(page != nullptr, "GUI_TabContainer", 118);
  // Every page is deselected except the given one. A page that was never added leaves no page
  // selected.
  for (GUI_WindowTab* p : pages) p->SetSelected(p == page);
}

void GUI_TabContainer::SelectTabByIndex(int index) {
  // An index that matches no page, for example 5 when there are three pages, leaves none selected.
  for (GUI_WindowTab* p : pages) p->SetSelected(p->GetIndex() == index);
}

GUI_WindowTab* GUI_TabContainer::SelectedPage() const {
  for (GUI_WindowTab* p : pages)
    if (p->IsSelected()) return p;
  return nullptr;
}

void GUI_TabContainer::Draw() {
  for (GUI_WindowTab* p : pages) {
    if (!p->IsSelected()) continue;
    // The rectangle is applied again on every draw, so a container that has moved or been resized
    // carries its selected page along with it.
    p->SetRect(static_cast<float>(rect.left), static_cast<float>(rect.top),
               static_cast<float>(rect.right), static_cast<float>(rect.bottom));
    p->Draw();
  }
  DrawButtons();
}

bool GUI_TabContainer::HitTest(float x, float y) const {
  for (const GUI_ButtonBase* b : buttons)
    if (b->HitTest(x, y)) return true;
  // Every page is tested, not only the selected one. OnClick, however, goes only to the selected
  // page.
  for (const GUI_WindowTab* p : pages)
    if (p->HitTest(x, y)) return true;
  return false;
}

bool GUI_TabContainer::OnClick(float x, float y) {
  GUI_WindowTab* page = SelectedPage();
  return page ? page->OnClick(x, y) : false;
}

void GUI_TabContainer::DeletePages() {
  ClearButtons();
  // Swapping first leaves pages empty while the old pages are deleted, so nothing reached during a
  // page's deletion sees pages that are half deleted.
  std::vector<GUI_WindowTab*> doomed;
  doomed.swap(pages);
  for (GUI_WindowTab* p : doomed) delete p;
}

void GUI_TabContainer::ClearHover() {
  GUI_WindowBase::ClearHover();
  for (GUI_WindowTab* page : pages) page->ClearHover();
}
