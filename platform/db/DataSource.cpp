/*
 * Carries dataset events to the controls and detail queries attached through links. Dataset and
 * source, and source and link, hold plain pointers to each other, so attaching and detaching edit
 * both sides. Notify turns an event into a virtual call on the links and, for data and state
 * changes, then runs the source's own handler. A field link may answer a scroll by only marking
 * itself; ShowDeferred later runs the postponed OnDataChange.
 */
#include "platform/db/DataSet.h"
#include "platform/db/DataSetPrivate.h"

// ---- TDataSource

TDataSource::~TDataSource()
{
    // With a dataset attached, the links hear ActiveChanged here while this source still exists
    // and already reports dsInactive.
    DataSet(nullptr);
    const std::vector<TDataLink*> links = links_;
    // A link can outlive its source; a pointer left set would make its destructor erase itself
    // from a destroyed list.
    for (TDataLink* l : links)
        l->dataSource_ = nullptr;
    links_.clear();
}

void TDataSource::DataSet(TDataSet* ds)
{
    if (ds == dataSet_)
        return;
    if (dataSet_) {
        auto& v = dataSet_->dataSources_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    dataSet_ = ds;
    if (dataSet_)
        dataSet_->dataSources_.push_back(this);
    // Taken before Notify, so a swap of datasets alone does not raise OnStateChange there.
    lastState_ = State();
    Notify(Ev::ActiveChanged, nullptr, 0);
}

TDataSetState TDataSource::State() const
{
    // A disabled source reports dsInactive even over an open dataset, so its links' Active() and
    // Editing() give false.
    return dataSet_ && enabled_ ? dataSet_->State() : dsInactive;
}

void TDataSource::Enabled(bool e)
{
    if (enabled_ == e)
        return;
    // Switched off, the controls keep the record they were told of last.
    if (!e)
        ShowDeferred();
    // Changed only after the deferred displays have run: from here on Notify lets nothing but
    // ActiveChanged through.
    enabled_ = e;
    lastState_ = State();
    const std::vector<TDataLink*> links = links_;
    for (TDataLink* l : links)
        l->ActiveChanged();
}

void TDataSource::Edit()
{
    if (autoEdit_ && dataSet_ && dataSet_->State() == dsBrowse)
        dataSet_->Edit();
}

void TDataSource::ShowDeferred()
{
    if (!deferred_)
        return;
    // Cleared before the links run, so that a scroll made by one of their handlers can set it
    // again without being lost.
    deferred_ = false;
    const std::vector<TDataLink*> links = links_;
    for (TDataLink* l : links)
        if (std::find(links_.begin(), links_.end(), l) != links_.end())
            l->ShowDeferred();
}

bool TDataSource::IsLinkedTo(const TDataSet* ds) const
{
    // A data source is linked to a dataset when one of its detail links (a query's
    // master link) belongs to that dataset; plain control links are not.
    return ds != nullptr && dataSet_ == ds;
}

void TDataSource::Notify(Ev e, TField* field, int distance)
{
    if (!enabled_ && e != Ev::ActiveChanged)
        return;
    const TDataSetState st = State();
    const std::vector<TDataLink*> links = links_;
    // Handlers may detach or destroy links, so the walk uses a copy and looks each address up
    // without dereferencing it. With links A, B and C, if A's handler destroys B, B is skipped and
    // C is still told. A link attached meanwhile misses this event.
    auto alive = [this](TDataLink* l) { return std::find(links_.begin(), links_.end(), l) != links_.end(); };
    switch (e) {
    case Ev::ActiveChanged:
        for (TDataLink* l : links)
            if (alive(l)) {
                l->editing_ = st == dsEdit || st == dsInsert;
                l->ActiveChanged();
            }
        if (st != lastState_ && OnStateChange) {
            lastState_ = st;
            OnStateChange(this);
        }
        lastState_ = st;
        if (st != dsInactive && OnDataChange)
            OnDataChange(this, nullptr);
        break;
    case Ev::StateChanged: {
        // Going from dsEdit to dsInsert leaves this true, so EditingChanged stays quiet while
        // OnStateChange still runs.
        const bool editing = st == dsEdit || st == dsInsert;
        for (TDataLink* l : links)
            if (alive(l) && l->editing_ != editing) {
                l->editing_ = editing;
                l->EditingChanged();
            }
        if (st != lastState_) {
            lastState_ = st;
            if (OnStateChange)
                OnStateChange(this);
        }
        break;
    }
    case Ev::RecordChanged:
        for (TDataLink* l : links)
            if (alive(l))
                l->RecordChanged(field);
        if (OnDataChange)
            OnDataChange(this, field);
        break;
    case Ev::DataSetChanged:
        for (TDataLink* l : links)
            if (alive(l))
                l->DataSetChanged();
        if (OnDataChange)
            OnDataChange(this, nullptr);
        break;
    case Ev::Scrolled:
        for (TDataLink* l : links)
            l->ScrollComing();
        for (TDataLink* l : links)
            if (alive(l))
                l->DataSetScrolled(distance);
        if (OnDataChange)
            OnDataChange(this, nullptr);
        break;
    case Ev::UpdateData:
        // Here the source's handler goes first, so the links write their pending edits after it.
        if (OnUpdateData)
            OnUpdateData(this);
        for (TDataLink* l : links)
            if (alive(l))
                l->UpdateData();
        break;
    case Ev::LayoutChanged:
        for (TDataLink* l : links)
            if (alive(l))
                l->LayoutChanged();
        break;
    case Ev::FocusControl:
        for (TDataLink* l : links)
            if (alive(l))
                l->FocusControl(field);
        break;
    }
}

// ---- TDataLink

TDataLink::~TDataLink()
{
    // Unhooked by hand: DataSource(nullptr) would call ActiveChanged when the derived part is
    // already destroyed.
    if (dataSource_) {
        auto& v = dataSource_->links_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
        dataSource_ = nullptr;
    }
}

void TDataLink::DataSource(TDataSource* ds)
{
    if (ds == dataSource_)
        return;
    if (dataSource_) {
        auto& v = dataSource_->links_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    dataSource_ = ds;
    if (dataSource_)
        dataSource_->links_.push_back(this);
    // A link joining a source already in edit starts with editing_ true, so the next StateChanged
    // reports only a real change.
    const TDataSetState st = dataSource_ ? dataSource_->State() : dsInactive;
    editing_ = st == dsEdit || st == dsInsert;
    ActiveChanged();
}

TDataSet* TDataLink::DataSet() const { return dataSource_ ? dataSource_->DataSet() : nullptr; }

bool TDataLink::Active() const { return dataSource_ && dataSource_->State() != dsInactive; }

bool TDataLink::Editing() const
{
    const TDataSetState st = dataSource_ ? dataSource_->State() : dsInactive;
    return st == dsEdit || st == dsInsert;
}

bool TDataLink::Edit()
{
    if (!ReadOnly && dataSource_)
        dataSource_->Edit();
    // True also when the dataset was already editing; false when AutoEdit is off and it is only
    // browsing.
    return Editing();
}

void TDataLink::UpdateRecord() { UpdateData(); }

// ---- TFieldDataLink

TField* TFieldDataLink::Field() const
{
    TDataSet* ds = DataSet();
    if (!ds || !ds->Active() || fieldName_.isEmpty())
        return nullptr;
    // Every control of a screen asks for its field on each record a walk moves to.
    const TFields::Versao agora = ds->Fields.VersaoAtual();
    // The name is looked up again only when the field list or its version differs, so a walk over
    // 1000 rows with unchanged fields costs one FindField. A null result is kept too; FieldName(n)
    // drops the cache.
    if (camposLidos_ != &ds->Fields || !(versaoLida_ == agora)) {
        campoLido_ = ds->FindField(fieldName_);
        camposLidos_ = &ds->Fields;
        versaoLida_ = agora;
    }
    return campoLido_;
}

void TFieldDataLink::Reset()
{
    modified_ = false;
    deferred_ = false;
    if (OnDataChange)
        OnDataChange();
}

void TFieldDataLink::ActiveChanged()
{
    modified_ = false;
    deferred_ = false;
    if (OnActiveChange)
        OnActiveChange();
    if (OnActiveChanged)
        OnActiveChanged();
    if (OnDataChange)
        OnDataChange();
}

void TFieldDataLink::RecordChanged(TField* field)
{
    // Null stands for the whole record. A change to another field keeps this link's modified and
    // deferred marks.
    if (field == nullptr || field == Field()) {
        modified_ = false;
        deferred_ = false;
        if (OnDataChange)
            OnDataChange();
    }
    if (OnRecordChanged)
        OnRecordChanged(field);
}

void TFieldDataLink::ScrollComing()
{
    // Marked before any link of the source is told, so that a handler run for one of them
    // finds every other control showing the record the dataset moved to.
    TDataSource* source = DataSource();
    scrolled_ = OnDataChange && CanShowLater && source && CanShowLater();
    if (!scrolled_)
        return;
    modified_ = false;
    source->deferred_ = true;
    // OnDeferred runs on the first mark only: 50 scrolls in a row with nothing shown between them
    // ask for one turn.
    if (!deferred_) {
        deferred_ = true;
        if (OnDeferred)
            OnDeferred();
    }
}

void TFieldDataLink::DataSetScrolled(int)
{
    if (!scrolled_) {
        RecordChanged(nullptr);
        return;
    }
    // Used up here, since ScrollComing decides afresh for each scroll. OnDataChange waits, but
    // OnRecordChanged still runs.
    scrolled_ = false;
    if (OnRecordChanged)
        OnRecordChanged(nullptr);
}

void TFieldDataLink::ShowDeferred()
{
    if (!deferred_)
        return;
    // Cleared first, because a read of the control inside OnDataChange can call ShowDeferred
    // again.
    deferred_ = false;
    if (OnDataChange)
        OnDataChange();
}

void TFieldDataLink::EditingChanged()
{
    if (OnEditingChange)
        OnEditingChange();
    if (OnEditingChanged)
        OnEditingChanged();
}

void TFieldDataLink::UpdateData()
{
    if (modified_ && OnUpdateData)
        OnUpdateData();
    // Not reached when OnUpdateData throws, so the edit stays marked as pending.
    modified_ = false;
}
