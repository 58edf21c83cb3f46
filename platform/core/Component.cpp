/*
 * Keeps the ownership tree and the lists of watchers that must forget a component when it goes. An
 * owner's components_ and a child's owner_ have to change together, whether on insertion, removal
 * or teardown. Destruction tells the watchers first, then frees the children, then leaves the
 * owner's list. TSharedSlot is such a watcher and clears its pointer in ComponentFreed.
 */
#include "platform/core/Component.h"
#include "platform/core/Exceptions.h"
#include <algorithm>

TComponent::TComponent(TComponent* owner)
{
    if (owner) owner->InsertComponent(this);
}

TComponent::~TComponent()
{
    NotifyFreeWatchers();
    // Set before the children go, so a RemoveComponent during teardown sends no Notification.
    destroying_ = true;
    DestroyComponents();
    if (owner_) owner_->RemoveComponent(this);
}

void TComponent::DestroyComponents()
{
    while (!components_.empty()) {
        TComponent* c = components_.back();
        components_.pop_back();
        // With no owner, c's destructor skips RemoveComponent; the loop re-reads the list because
        // a destructor may change it.
        c->owner_ = nullptr;
        c->BeforeDestruction();
        delete c;
    }
}

void TComponent::AbandonComponents()
{
    for (TComponent* c : components_) c->owner_ = nullptr;
    components_.clear();
}

TComponent* TComponent::Components(int i) const
{
    if (i < 0 || i >= ComponentCount())
        throw EListError(QStringLiteral("List index out of bounds (%1)").arg(i));
    return components_[static_cast<size_t>(i)];
}

TComponent* TComponent::FindComponent(const QString& name) const
{
    if (name.isEmpty()) return nullptr;
    for (TComponent* c : components_)
        if (c->name_.compare(name, Qt::CaseInsensitive) == 0) return c;
    return nullptr;
}

void TComponent::InsertComponent(TComponent* c)
{
    if (c->owner_) c->owner_->RemoveComponent(c);
    components_.push_back(c);
    c->owner_ = this;
}

void TComponent::RemoveComponent(TComponent* c)
{
    auto it = std::find(components_.begin(), components_.end(), c);
    if (it == components_.end()) return;
    components_.erase(it);
    c->owner_ = nullptr;
    // Let the remaining components forget it (a grid's data source, a form's active control).
    if (!destroying_) {
        // c is already off the list and isn't told about itself. When its destructor led here,
        // only its TComponent part is left, so receivers should just compare the pointer.
        Notification(c, true);
        for (TComponent* o : components_) o->Notification(c, true);
    }
}

void TComponent::ChangeOwner(TComponent* owner)
{
    if (owner_) owner_->RemoveComponent(this);
    if (owner) owner->InsertComponent(this);
}

void TComponent::Name(const QString& n)
{
    // Renaming btnOk to BTNOK skips the search, which would find the component itself; empty names
    // never clash, as FindComponent returns nullptr for them.
    if (n.compare(name_, Qt::CaseInsensitive) != 0 && owner_ && owner_->FindComponent(n))
        throw EInvalidOperation(QStringLiteral("A component named %1 already exists").arg(n));
    name_ = n;
}

void TComponent::AddFreeWatcher(TComponentWatcher* w)
{
    if (std::find(watchers_.begin(), watchers_.end(), w) == watchers_.end()) watchers_.push_back(w);
}

void TComponent::RemoveFreeWatcher(TComponentWatcher* w)
{
    watchers_.erase(std::remove(watchers_.begin(), watchers_.end(), w), watchers_.end());
}

void TComponent::NotifyFreeWatchers()
{
    // Moved out first, so a watcher calling RemoveFreeWatcher from ComponentFreed can't disturb
    // the loop.
    const std::vector<TComponentWatcher*> ws = std::move(watchers_);
    watchers_.clear();
    for (TComponentWatcher* w : ws) w->ComponentFreed(this);
}

// ---------------------------------------------------------------- shared slots

namespace {
std::vector<TSharedSlot*>& ComponentSlots()
{
    // Built on first use, so global slots can register in whatever order they are initialised.
    static std::vector<TSharedSlot*> registered;
    return registered;
}
} // namespace

TSharedSlot::TSharedSlot() { ComponentSlots().push_back(this); }

TSharedSlot::~TSharedSlot()
{
    Hold(nullptr);
    auto& registered = ComponentSlots();
    registered.erase(std::remove(registered.begin(), registered.end(), this), registered.end());
}

void TSharedSlot::Hold(TComponent* c)
{
    if (c == held_) return;
    if (held_) held_->RemoveFreeWatcher(this);
    held_ = c;
    if (held_) held_->AddFreeWatcher(this);
}

void TSharedSlot::ComponentFreed(TComponent* c)
{
    if (c == held_) held_ = nullptr;
}

void TSharedSlot::ResetAll()
{
    for (TSharedSlot* s : ComponentSlots()) s->Hold(nullptr);
}
