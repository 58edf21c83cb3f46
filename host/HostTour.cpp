#include "host/HostTour.h"
#include <QtCore/QAbstractItemModel>
#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QFocusEvent>
#include <QtGui/QMouseEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QTreeView>
#include <QtWidgets/QWidget>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The tour's steps run one after the other on the billing screen; the windows the module
// opens modally meanwhile (questions, the e-document screen, the range window, the
// printer set-up and the previews) are answered as they come up.
class DemoTour {
    // The demo's load list already authorised and printed: the one trip monitoring takes.
    static constexpr double kMonitoredLoadList = 1000;
    // The demo's billing gives the load list's two invoices these numbers.
    static constexpr int kFirstInvoice = 1501;
    // What a user types: the first boleto number of the range window, the reason of a
    // cancellation.
    static constexpr int kFirstBoleto = 1;
    static constexpr const char* kCancelReason = "Cliente desistiu da compra";

public:
    DemoTour(QString folder, double loadList) : folder_(std::move(folder)), loadList_(loadList)
    {
        QDir().mkpath(folder_);
        timer_ = new QTimer(qApp);
        timer_->setInterval(50);
        QObject::connect(timer_, &QTimer::timeout, [this] { Tick(); });
        timer_->start();
        clock_.start();
    }

    QStringList pictures;
    QString failure;

private:
    static QWidget* Named(QWidget* root, const QString& name)
    {
        if (!root) return nullptr;
        if (root->objectName() == name) return root;
        return root->findChild<QWidget*>(name);
    }
    static QWidget* Billing()
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && Named(w, QStringLiteral("b_faturar"))) return w;
        return nullptr;
    }
    void Shot(QWidget* w, const QString& name)
    {
        if (!w) return;
        QApplication::processEvents();
        const QString file = QDir(folder_).filePath(QStringLiteral("%1-%2.png").arg(pictures.size() + 1, 2, 10, QLatin1Char('0')).arg(name));
        if (w->window()->grab().save(file)) pictures << file;
        else Fail(QStringLiteral("could not save ") + file);
    }
    void Fail(const QString& why)
    {
        if (failure.isEmpty()) failure = why;
        std::fprintf(stderr, "norva_host: tour: %s\n", qPrintable(why));
    }
    // The widget of that kind a control is, or holds (an editor wraps its box).
    template <class T> static T* As(QWidget* w)
    {
        if (!w) return nullptr;
        if (auto* t = qobject_cast<T*>(w)) return t;
        return w->findChild<T*>();
    }
    // A click of the mouse in the middle of the control: tool-bar buttons answer the
    // mouse, not a programmatic click.
    static bool Click(QWidget* root, const QString& name)
    {
        QWidget* b = Named(root, name);
        if (auto* inner = As<QAbstractButton>(b)) b = inner;
        if (!b || !b->isEnabled() || !b->isVisible()) return false;
        const QPointF meio = QRectF(b->rect()).center();
        const QPointF tela = b->mapToGlobal(meio);
        QMouseEvent press(QEvent::MouseButtonPress, meio, tela, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(b, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, meio, tela, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(b, &release);
        return true;
    }
    // Types a value into a numeric or date field, as a user leaving it.
    static bool Type(QWidget* root, const QString& name, const QString& text)
    {
        auto* e = As<QLineEdit>(Named(root, name));
        if (!e) return false;
        e->setFocus(Qt::OtherFocusReason);
        e->setText(text);
        QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(e, &out);
        return true;
    }
    // Ticks the row of the load list in the screen's grid (its first column is the tick).
    bool TickLoadList(QWidget* screen, double loadList)
    {
        const QString key = QString::number(loadList, 'f', 0);
        for (QTreeView* tree : screen->findChildren<QTreeView*>()) {
            QAbstractItemModel* m = tree->model();
            if (!m || !tree->isVisible()) continue;
            for (int r = 0; r < m->rowCount(); ++r)
                for (int c = 0; c < m->columnCount(); ++c)
                    if (m->index(r, c).data().toString().trimmed() == key) {
                        tree->setCurrentIndex(m->index(r, 0));
                        emit tree->clicked(m->index(r, 0));
                        return true;
                    }
        }
        return false;
    }
    // Whether a message is one the running step expects (each entry the start of a text).
    bool Expected(const QString& text) const
    {
        for (const QString& e : expected_)
            if (text.trimmed().startsWith(e) || (e.startsWith(QLatin1Char('*')) && text.contains(e.mid(1)))) return true;
        return false;
    }
    // The texts of the row of a visible grid of the window that holds `key` in a cell.
    static QStringList RowTexts(QWidget* window, const QString& key)
    {
        for (QTreeView* tree : window->findChildren<QTreeView*>()) {
            QAbstractItemModel* m = tree->model();
            if (!m || !tree->isVisible()) continue;
            for (int r = 0; r < m->rowCount(); ++r) {
                QStringList cells;
                bool has = false;
                for (int c = 0; c < m->columnCount(); ++c) {
                    const QString t = m->index(r, c).data().toString().trimmed();
                    has = has || t == key;
                    cells << t;
                }
                if (has) return cells;
            }
        }
        return {};
    }
    // A click on the tick of the grid row that holds `key` (the cell that carries a check
    // state, else the first), as a user ticking one row.
    static bool ClickTick(QWidget* window, const QString& key)
    {
        for (QTreeView* tree : window->findChildren<QTreeView*>()) {
            QAbstractItemModel* m = tree->model();
            if (!m || !tree->isVisible()) continue;
            for (int r = 0; r < m->rowCount(); ++r)
                for (int c = 0; c < m->columnCount(); ++c)
                    if (m->index(r, c).data().toString().trimmed() == key) {
                        int tick = 0;
                        for (int k = 0; k < m->columnCount(); ++k)
                            if (m->index(r, k).data(Qt::CheckStateRole).isValid()) {
                                tick = k;
                                break;
                            }
                        const QModelIndex i = m->index(r, tick);
                        tree->scrollTo(i);
                        const QPoint meio = tree->visualRect(i).center();
                        QWidget* vp = tree->viewport();
                        const QPointF tela = vp->mapToGlobal(QPointF(meio));
                        QMouseEvent press(QEvent::MouseButtonPress, QPointF(meio), tela, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                        QApplication::sendEvent(vp, &press);
                        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(meio), tela, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                        QApplication::sendEvent(vp, &release);
                        return true;
                    }
        }
        return false;
    }
    static bool RowSays(QWidget* window, const QString& key, const QString& word)
    {
        return RowTexts(window, key).join(QLatin1Char('|')).contains(word, Qt::CaseInsensitive);
    }
    static QString LogText(QWidget* window)
    {
        QString all;
        for (QTextEdit* t : window->findChildren<QTextEdit*>()) all += t->toPlainText() + QLatin1Char('\n');
        for (QPlainTextEdit* t : window->findChildren<QPlainTextEdit*>()) all += t->toPlainText() + QLatin1Char('\n');
        return all;
    }
    static void SetChecked(QWidget* screen, const char* name, bool on)
    {
        if (auto* b = As<QCheckBox>(Named(screen, QString::fromLatin1(name)))) b->setChecked(on);
    }
    bool SearchAndTick(QWidget* screen, bool billed, bool authorised = false, double loadList = 0)
    {
        // Each box searches again when it is ticked.
        if (auto* apt = As<QCheckBox>(Named(screen, QStringLiteral("cbAptosFaturar")))) apt->setChecked(true);
        if (billed)
            if (auto* f = As<QCheckBox>(Named(screen, QStringLiteral("cbFaturados")))) f->setChecked(true);
        if (authorised)
            if (auto* a = As<QCheckBox>(Named(screen, QStringLiteral("cbAutorizados")))) a->setChecked(true);
        if (!Click(screen, QStringLiteral("B_Localiza"))) return false;
        return TickLoadList(screen, loadList > 0 ? loadList : loadList_);
    }

    void Answer(QWidget* m)
    {
        if (!qobject_cast<QMessageBox*>(m)) std::fprintf(stderr, "norva_host: tour: window \"%s\"\n", qPrintable(m->windowTitle()));
        if (auto* box = qobject_cast<QMessageBox*>(m)) {
            std::fprintf(stderr, "norva_host: tour: %s\n", qPrintable(box->text()));
            // Only what the step expects is answered as a user reading it; anything else
            // (an error, a refusal) is a fault of the road.
            if (!Expected(box->text())) Fail(QStringLiteral("a message nobody expected: ") + box->text());
            QAbstractButton* choice = nullptr;
            for (QMessageBox::ButtonRole role : {QMessageBox::YesRole, QMessageBox::AcceptRole})
                for (QAbstractButton* b : box->buttons())
                    if (!choice && box->buttonRole(b) == role) choice = b;
            if (!choice && !box->buttons().isEmpty()) choice = box->buttons().first();
            if (choice) choice->click();
            else box->close();
            return;
        }
        if (Named(m, QStringLiteral("btnEnvia"))) {
            EDocScreen(m);
            return;
        }
        if (Named(m, QStringLiteral("btn_Envia"))) {
            MonitoringScreen(m);
            return;
        }
        if (Named(m, QStringLiteral("Romaneio_Inicial"))) {
            Range(m);
            return;
        }
        if (Named(m, QStringLiteral("MemoJustificativaCancelamento"))) {
            CancelReason(m);
            return;
        }
        if (auto* d = qobject_cast<QDialog*>(m)) {
            if (m->windowTitle() == QStringLiteral("Configuração da Impressora")) {
                d->accept();
                return;
            }
            // A preview: its picture, then closed.
            QTimer::singleShot(300, d, [this, d] {
                Shot(d, previewName_);
                d->reject();
            });
            return;
        }
        // What the window says goes with its title: an error window names the failure.
        QStringList texts;
        for (QLabel* l : m->findChildren<QLabel*>())
            if (!l->text().trimmed().isEmpty()) texts << l->text().trimmed();
        for (QTextEdit* t : m->findChildren<QTextEdit*>())
            if (!t->toPlainText().trimmed().isEmpty()) texts << t->toPlainText().trimmed();
        for (QPlainTextEdit* t : m->findChildren<QPlainTextEdit*>())
            if (!t->toPlainText().trimmed().isEmpty()) texts << t->toPlainText().trimmed();
        Fail(QStringLiteral("a window nobody expected: ") + m->windowTitle() + (texts.isEmpty() ? QString() : QStringLiteral(": ") + texts.join(QStringLiteral(" | "))));
        m->close();
    }

    // Step 4 on the e-document screen: every invoice ticked, "Envia" (both authorised),
    // "Imprime" (the DANFEs in the preview), "Preview" (the DANFEs as one PDF); then the
    // second invoice ticked alone and cancelled: it reads cancelled, the first authorised.
    void EDocScreen(QWidget* screen)
    {
        const QString first = QString::number(kFirstInvoice), second = QString::number(kFirstInvoice + 1);
        Shot(screen, QStringLiteral("edoc"));
        expected_ = {};
        Click(screen, QStringLiteral("b_SelecionarTodos"));
        if (!Click(screen, QStringLiteral("btnEnvia"))) Fail(QStringLiteral("\"Envia\" is not there"));
        Shot(screen, QStringLiteral("edoc-enviado"));
        for (const QString& n : {first, second})
            if (!RowSays(screen, n, QStringLiteral("Autoriza")))
                Fail(QStringLiteral("invoice %1 is not authorised after \"Envia\": %2").arg(n, RowTexts(screen, n).join(QLatin1Char('|'))));

        expected_ = {QStringLiteral("Documentos impressos na impressora padrão!")};
        Click(screen, QStringLiteral("b_SelecionarTodos"));
        previewName_ = QStringLiteral("danfe");
        if (!Click(screen, QStringLiteral("btnImprime"))) Fail(QStringLiteral("\"Imprime\" is not there"));

        // Without a PDF viewer on the desktop the log names the file that could not open.
        expected_ = {};
        Click(screen, QStringLiteral("b_SelecionarTodos"));
        if (!Click(screen, QStringLiteral("btnPreview"))) Fail(QStringLiteral("\"Preview\" is not there"));
        if (!LogText(screen).contains(QStringLiteral("abrindo arquivo")))
            Fail(QStringLiteral("\"Preview\" made no PDF: ") + LogText(screen).simplified().right(300));
        Shot(screen, QStringLiteral("edoc-preview"));

        if (kTourCancelsOneOfTwo) {
            expected_ = {QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?")};
            Click(screen, QStringLiteral("b_DesmarcarTodos"));
            if (!ClickTick(screen, second)) Fail(QStringLiteral("invoice %1 is not on the e-document screen").arg(second));
            QApplication::processEvents();
            Shot(screen, QStringLiteral("edoc-um-marcado"));
            if (!Click(screen, QStringLiteral("btnCancela"))) Fail(QStringLiteral("\"Cancela\" is not there"));
            Shot(screen, QStringLiteral("edoc-cancelado"));
            if (!RowSays(screen, second, QStringLiteral("Cancela")))
                Fail(QStringLiteral("invoice %1 is not cancelled: %2").arg(second, RowTexts(screen, second).join(QLatin1Char('|'))));
            if (!RowSays(screen, first, QStringLiteral("Autoriza")))
                Fail(QStringLiteral("invoice %1 is no longer authorised: %2").arg(first, RowTexts(screen, first).join(QLatin1Char('|'))));
        }
        expected_ = {};
        screen->close();
    }
    // The cancel-reason window: the reason a user types, then "OK".
    void CancelReason(QWidget* w)
    {
        QWidget* memo = Named(w, QStringLiteral("MemoJustificativaCancelamento"));
        if (auto* t = As<QPlainTextEdit>(memo)) t->setPlainText(QString::fromLatin1(kCancelReason));
        else if (auto* e = As<QTextEdit>(memo)) e->setPlainText(QString::fromLatin1(kCancelReason));
        Shot(w, QStringLiteral("cancelamento"));
        if (!Click(w, QStringLiteral("SpeedButton3"))) {
            Fail(QStringLiteral("the cancel-reason window has no \"OK\""));
            w->close();
        }
    }
    // The trip-monitoring screen of the authorised load list: "Envia" (the loading
    // confirmed and the release asked for at the demo's PathFind stand-in).
    void MonitoringScreen(QWidget* screen)
    {
        Shot(screen, QStringLiteral("monitoramento"));
        if (!Click(screen, QStringLiteral("btn_Envia"))) Fail(QStringLiteral("\"Envia\" of the monitoring screen is not there"));
        Shot(screen, QStringLiteral("monitoramento-enviado"));
        screen->close();
    }
    // The range window: the one load list, the first boleto number 1, today.
    void Range(QWidget* w)
    {
        const QString key = QString::number(loadList_, 'f', 0);
        Type(w, QStringLiteral("Romaneio_Inicial"), key);
        Type(w, QStringLiteral("Romaneio_Final"), key);
        if (Named(w, QStringLiteral("boleto_1")) && Named(w, QStringLiteral("boleto_1"))->isVisible()) {
            Type(w, QStringLiteral("boleto_1"), QString::number(kFirstBoleto));
            Type(w, QStringLiteral("boleto_2"), QString::number(kFirstBoleto));
        }
        Type(w, QStringLiteral("AdrockDateTimeEdit1"), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        Shot(w, previewName_ + QStringLiteral("-faixa"));
        if (!Click(w, QStringLiteral("B_OK"))) {
            Fail(QStringLiteral("the range window has no \"OK\""));
            w->close();
        }
    }

    void Tick()
    {
        if (done_) return;
        // A step that waits on a window nobody can answer ends the tour instead of the
        // host hanging on it.
        if (clock_.elapsed() > 30000) {
            if (QWidget* m = QApplication::activeModalWidget(); m && !Named(m, QStringLiteral("b_faturar"))) m->close();
            End(QStringLiteral("step %1 did not finish").arg(step_ + 1));
            return;
        }
        // A window answered and gone (a form hidden, to be shown again) is answered anew.
        std::erase_if(answered_, [](const QPointer<QWidget>& h) { return !h || !h->isVisible(); });
        // The billing screen is itself shown modally: it is the tour's, not a question.
        QWidget* m = QApplication::activeModalWidget();
        if (m && !Named(m, QStringLiteral("b_faturar"))) {
            for (const QPointer<QWidget>& h : answered_)
                if (h == m) return;
            answered_.push_back(m);
            // Outside the timer's own call: a timer does not fire again while its
            // handler runs, and answering may open further windows that need it.
            QTimer::singleShot(0, m, [this, m] { Answer(m); });
            return;
        }
        if (busy_) return;
        QWidget* screen = Billing();
        if (!screen) {
            if (clock_.elapsed() > 60000) End(QStringLiteral("the billing screen did not show"));
            return;
        }
        if (step_ >= steps_.size()) {
            End(QString());
            return;
        }
        busy_ = true;
        QTimer::singleShot(0, screen, [this, screen] { RunStep(screen); });
    }
    void RunStep(QWidget* screen)
    {
        std::fprintf(stderr, "norva_host: tour: step %d\n", int(step_ + 1));
        const bool ok = steps_[step_](screen);
        busy_ = false;
        if (ok) {
            ++step_;
            clock_.restart();
        }
    }
    void End(const QString& why)
    {
        if (!why.isEmpty()) Fail(why);
        done_ = true;
        timer_->stop();
        if (QWidget* s = Billing()) s->close();
    }

    // Each step returns false when its screen is not ready yet (it is tried again).
    const std::vector<std::function<bool(QWidget*)>> steps_ = {
        [this](QWidget* s) { Shot(s, QStringLiteral("faturamento")); return true; },
        [this](QWidget* s) {
            if (!SearchAndTick(s, false)) return false;
            Shot(s, QStringLiteral("apto-marcado"));
            return true;
        },
        [this](QWidget* s) {
            expected_ = {QStringLiteral("Confirma a geração do Faturamento ?"), QStringLiteral("Processamento Concluído!")};
            if (!Click(s, QStringLiteral("b_faturar"))) return false;
            Shot(s, QStringLiteral("faturado"));
            expected_ = {};
            return true;
        },
        [this](QWidget* s) {
            if (!SearchAndTick(s, true)) return false;
            return Click(s, QStringLiteral("b_eDoc"));
        },
        // The load list billed, sent and printed now counts as authorised: it is listed
        // with only "Autorizados" ticked.
        [this](QWidget* s) {
            for (const char* box : {"cbPendentes", "cbAptosFaturar", "cbFaturados"}) SetChecked(s, box, false);
            SetChecked(s, "cbAutorizados", true);
            if (!Click(s, QStringLiteral("B_Localiza"))) return false;
            if (RowTexts(s, QString::number(loadList_, 'f', 0)).isEmpty())
                Fail(QStringLiteral("load list %1 is not listed as authorised").arg(loadList_, 0, 'f', 0));
            Shot(s, QStringLiteral("autorizado"));
            return true;
        },
        // The trip of the demo's load list whose invoices are authorised and printed
        // (yesterday's: the period "Ontem"), the period put back afterwards.
        [this](QWidget* s) {
            auto* periodo = As<QComboBox>(Named(s, QStringLiteral("ComboPeriodo")));
            if (!periodo) return false;
            const int antes = periodo->currentIndex();
            periodo->setCurrentIndex(1);
            const bool ok = SearchAndTick(s, true, true, kMonitoredLoadList) && Click(s, QStringLiteral("b_Monitoramento"));
            periodo->setCurrentIndex(antes);
            return ok;
        },
        [this](QWidget* s) {
            previewName_ = QStringLiteral("duplicatas");
            return Click(s, QStringLiteral("b_imprime_duplicata"));
        },
        [this](QWidget* s) {
            previewName_ = QStringLiteral("boletos");
            return Click(s, QStringLiteral("b_imprime_boleto"));
        },
        // The second company: its own tabs (its shipping page, selected) and dashboard.
        [this](QWidget* s) {
            auto* empresas = As<QComboBox>(Named(s, QStringLiteral("combo_empresas")));
            if (!empresas) return false;
            int row = -1;
            for (int i = 0; i < empresas->count(); ++i)
                if (empresas->itemText(i).startsWith(QStringLiteral("(02)"))) row = i;
            if (row < 0) {
                Fail(QStringLiteral("company (02) is not in the company box"));
                return true;
            }
            empresas->setCurrentIndex(row);
            emit empresas->activated(row);
            QApplication::processEvents();
            Shot(s, QStringLiteral("empresa-02"));
            if (auto* tabs = As<QTabWidget>(Named(s, QStringLiteral("pgcPrincipal")))) {
                if (tabs->currentIndex() < 0 || !tabs->tabText(tabs->currentIndex()).contains(QStringLiteral("Expedi")))
                    Fail(QStringLiteral("company (02) does not show its shipping tab: ") +
                         (tabs->currentIndex() < 0 ? QStringLiteral("no tab") : tabs->tabText(tabs->currentIndex())));
            }
            // Its dashboard counts its own invoices: none of company (01)'s two authorised.
            if (auto* autorizadas = As<QLabel>(Named(s, QStringLiteral("DBTXT_Autorizadas"))); autorizadas && autorizadas->text().trimmed() != QLatin1String("0"))
                Fail(QStringLiteral("company (02)'s dashboard shows %1 authorised invoices").arg(autorizadas->text()));
            return true;
        },
    };

    QString folder_;
    double loadList_;
    QTimer* timer_ = nullptr;
    QElapsedTimer clock_;
    size_t step_ = 0;
    bool busy_ = false;
    bool done_ = false;
    QString previewName_ = QStringLiteral("previa");
    QStringList expected_;
    std::vector<QPointer<QWidget>> answered_;
};

DemoTour* gTour = nullptr;

// A button pressed as a user presses it: the mouse's press and release at its middle.
void ClickLikeAUser(QWidget* w)
{
    if (!w) return;
    QAbstractButton* button = qobject_cast<QAbstractButton*>(w);
    if (!button) button = w->findChild<QAbstractButton*>();
    QWidget* target = button ? static_cast<QWidget*>(button) : w;
    const QPointF meio = QRectF(target->rect()).center();
    QMouseEvent press(QEvent::MouseButtonPress, meio, target->mapToGlobal(meio), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, meio, target->mapToGlobal(meio), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// The browser's "Importa XML" by key, as the README's purchase road has it: the fetch form
// ("Dados XML") gets the key typed, "&Importa" brings the supplier's NF-e from the demo's
// e-document manager into the import form, which is pictured and left without writing;
// the fetch form is closed. Each press waits for the event loop, as a user's does, so the
// windows the module opens modally come up while this watches. Returns why it failed.
QString TourImportByKey(QWidget* browser, const QString& key, const std::function<void(QWidget*, const QString&)>& shot)
{
    enum class Stage { Opening, Fetching, Leaving, Done } stage = Stage::Opening;
    QString failure;
    QEventLoop loop;
    QTimer timer;
    timer.setInterval(100);
    QElapsedTimer clock;
    clock.start();
    auto stop = [&](const QString& why) {
        if (failure.isEmpty() && !why.isEmpty()) failure = why;
        stage = Stage::Done;
        timer.stop();
        loop.quit();
    };
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* fetch = nullptr;
        QWidget* import = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                const QString text = box->text();
                box->close();
                stop(QStringLiteral("a message nobody expected while importing by key: ") + text);
                return;
            }
            if (w->findChild<QWidget*>(QStringLiteral("edt_CategoriaEntrada"))) import = w;
            else if (w->findChild<QWidget*>(QStringLiteral("B_Importa")) && w->findChild<QWidget*>(QStringLiteral("edt_ChaveAcesso"))) fetch = w;
        }
        if (clock.elapsed() > 30000) {
            if (import) import->close();
            if (fetch) fetch->close();
            stop(QStringLiteral("the import by key did not finish"));
            return;
        }
        switch (stage) {
        case Stage::Opening: {
            if (!fetch) return;
            QWidget* edit = fetch->findChild<QWidget*>(QStringLiteral("edt_ChaveAcesso"));
            auto* line = qobject_cast<QLineEdit*>(edit);
            if (!line && edit) line = edit->findChild<QLineEdit*>();
            if (!line) {
                fetch->close();
                stop(QStringLiteral("the fetch form has no key to type"));
                return;
            }
            line->setFocus(Qt::OtherFocusReason);
            line->setText(key);
            stage = Stage::Fetching;
            QWidget* importa = fetch->findChild<QWidget*>(QStringLiteral("B_Importa"));
            QTimer::singleShot(0, importa, [importa] { ClickLikeAUser(importa); });
            return;
        }
        case Stage::Fetching:
            if (!import) return;
            std::fprintf(stderr, "norva_host: tour: the NF-e %s imported by its key\n", qPrintable(key));
            {
                // The form reads back the document's number, the key's positions 26 to 34.
                const QString number = QString::number(key.mid(25, 9).toLongLong());
                bool shown = false;
                for (QLabel* l : import->findChildren<QLabel*>()) shown = shown || l->text().trimmed() == number;
                if (!shown) failure = QStringLiteral("the import form does not show the NF-e number ") + number;
            }
            shot(import, QStringLiteral("importacao-chave"));
            stage = Stage::Leaving;
            import->close();
            return;
        case Stage::Leaving:
            if (import || !fetch) return;
            fetch->close();
            stop(QString());
            return;
        case Stage::Done:
            return;
        }
    });
    timer.start();
    QWidget* command = browser->findChild<QWidget*>(QStringLiteral("btnImportaXML"));
    if (!command) return QStringLiteral("the browser has no \"Importa XML\"");
    QTimer::singleShot(0, command, [command] { ClickLikeAUser(command); });
    loop.exec();
    return failure;
}

} // namespace

void StartDemoTour(const QString& folder, double loadList)
{
    delete gTour;
    gTour = new DemoTour(folder, loadList);
}

QString TourPrintExports(const QString& folder, const TourPrintExport& print)
{
    if (!kTourReadsPrintExportsBack) return QString();
    // The two print exports the README gives, each to a file port of the tour's own ports
    // file, read back as a user reads the printed form.
    struct Export {
        const char* name;
        double key;
        const char* port;
        const char* item;
        const char* cfop;   // as the form prints it: the return's code as it comes, the invoice's d.ddd
    };
    const Export exports[] = {
        {"ex_impressao_nota_devolucao_merovin_tresova", 1, "DEVOLUCAO", "PICANHA BOVINA RESFRIADA", "1201"},
        {"ex_impressao_nota_avulsa_merovin_tresova", 5900, "AVULSA", "CONTRA FILE BOVINO RESFRIADO", "5.101"},
    };
    const QDir dir(QDir(folder).absolutePath());
    const QString ports = dir.filePath(QStringLiteral("portas.ini"));
    {
        QFile f(ports);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return QStringLiteral("could not write ") + ports;
        QByteArray text = "[Portas]\n";
        for (const Export& e : exports)
            text += QByteArray(e.port) + "=file:" + QFile::encodeName(dir.filePath(QString::fromLatin1(e.port).toLower() + QStringLiteral(".prn"))) + "\n";
        f.write(text);
    }
    const QByteArray before = qgetenv("NF_PRINT_PORTS");
    qputenv("NF_PRINT_PORTS", QFile::encodeName(ports));
    QString failure;
    for (const Export& e : exports) {
        const QString file = dir.filePath(QString::fromLatin1(e.port).toLower() + QStringLiteral(".prn"));
        QFile::remove(file);
        std::fprintf(stderr, "norva_host: tour: print %s --keys %.0f\n", e.name, e.key);
        try {
            print(QString::fromLatin1(e.name), {e.key}, QString::fromLatin1(e.port));
        } catch (const std::exception& x) {
            failure = QStringLiteral("%1 failed: %2").arg(QString::fromLatin1(e.name), QString::fromLocal8Bit(x.what()));
            break;
        }
        QFile f(file);
        if (!f.open(QIODevice::ReadOnly)) {
            failure = QStringLiteral("%1 printed nothing to %2").arg(QString::fromLatin1(e.name), file);
            break;
        }
        const QString form = QString::fromLatin1(f.readAll());
        QStringList missing;
        for (const char* want : {"33.666.999/0001-27", "AVENIDA PRESIDENTE VARGAS", "RIBEIRAO PRETO", e.item})
            if (!form.contains(QString::fromLatin1(want))) missing << QString::fromLatin1(want);
        const QRegularExpression cfop(QStringLiteral("(^|[^0-9.])") + QRegularExpression::escape(QString::fromLatin1(e.cfop))
                                      + QStringLiteral("([^0-9.]|$)"));
        if (!cfop.match(form).hasMatch()) missing << QStringLiteral("the CFOP ") + QString::fromLatin1(e.cfop);
        if (form.contains(QStringLiteral(".."))) missing << QStringLiteral("no doubled dots");
        if (!missing.isEmpty()) {
            failure = QStringLiteral("%1's form lacks %2 (%3)").arg(QString::fromLatin1(e.name), missing.join(QStringLiteral(", ")), file);
            break;
        }
    }
    before.isNull() ? qunsetenv("NF_PRINT_PORTS") : qputenv("NF_PRINT_PORTS", before);
    if (!failure.isEmpty()) std::fprintf(stderr, "norva_host: tour: %s\n", qPrintable(failure));
    return failure;
}

QString TourPurchaseBrowser(const QString& folder, const std::function<void()>& open)
{
    // The pictures go on with the numbering of the billing road's.
    // The demo's supplier NF-e the browser's XML tab lists (README, the purchase road).
    static const QString kChave = QStringLiteral("43261277338899000181550010000073011730173010");
    QString failure;
    int step = 0, shots = static_cast<int>(DemoTourPictures().size());
    QElapsedTimer clock;
    clock.start();
    auto fail = [&](const QString& why) {
        if (failure.isEmpty()) failure = why;
        std::fprintf(stderr, "norva_host: tour: %s\n", qPrintable(why));
    };
    auto shot = [&](QWidget* w, const QString& name) {
        QApplication::processEvents();
        const QString file = QDir(folder).filePath(QStringLiteral("%1-%2.png").arg(++shots, 2, 10, QLatin1Char('0')).arg(name));
        if (!w->window()->grab().save(file)) fail(QStringLiteral("could not save ") + file);
    };
    QTimer timer;
    timer.setInterval(100);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* browser = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                fail(QStringLiteral("a message nobody expected: ") + box->text());
                box->close();
                return;
            }
            if (w->findChild<QWidget*>(QStringLiteral("b_importa_nota"))) browser = w;
        }
        if (!browser) {
            if (clock.elapsed() > 60000) {
                fail(QStringLiteral("the purchase-invoice browser did not show"));
                timer.stop();
            }
            return;
        }
        timer.stop();
        std::fprintf(stderr, "norva_host: tour: purchases\n");
        shot(browser, QStringLiteral("notas-entrada"));
        // The "Importação XML" tab, its emission period from three weeks ago, searched.
        bool tab = false;
        for (QTabWidget* t : browser->findChildren<QTabWidget*>())
            for (int i = 0; i < t->count(); ++i)
                if (t->tabText(i).remove(QLatin1Char('&')) == QStringLiteral("Importação XML")) {
                    t->setCurrentIndex(i);
                    tab = true;
                }
        if (!tab) fail(QStringLiteral("the browser has no \"Importação XML\" tab"));
        QApplication::processEvents();
        if (auto* inicio = browser->findChild<QWidget*>(QStringLiteral("cxDataInicial"))) {
            auto* e = qobject_cast<QLineEdit*>(inicio);
            if (!e) e = inicio->findChild<QLineEdit*>();
            if (e) {
                e->setFocus(Qt::OtherFocusReason);
                e->setText(QDate::currentDate().addDays(-21).toString(QStringLiteral("dd/MM/yyyy")));
                QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
                QApplication::sendEvent(e, &out);
            }
        }
        if (QWidget* b = browser->findChild<QWidget*>(QStringLiteral("btnLocaliza"))) {
            QAbstractButton* button = qobject_cast<QAbstractButton*>(b);
            if (!button) button = b->findChild<QAbstractButton*>();
            const QPointF meio = QRectF((button ? static_cast<QWidget*>(button) : b)->rect()).center();
            QWidget* target = button ? static_cast<QWidget*>(button) : b;
            QMouseEvent press(QEvent::MouseButtonPress, meio, target->mapToGlobal(meio), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, meio, target->mapToGlobal(meio), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(target, &release);
        }
        QApplication::processEvents();
        bool listed = false;
        for (QTreeView* tree : browser->findChildren<QTreeView*>()) {
            QAbstractItemModel* m = tree->model();
            if (!m || !tree->isVisible()) continue;
            for (int r = 0; r < m->rowCount() && !listed; ++r)
                for (int c = 0; c < m->columnCount() && !listed; ++c)
                    listed = m->index(r, c).data().toString().trimmed() == kChave;
        }
        if (!listed) fail(QStringLiteral("the XML tab does not list the demo's NF-e ") + kChave);
        shot(browser, QStringLiteral("importacao-xml"));
        // The other demo NF-e, of the packaging supplier, comes in by its key.
        const QString byKey = TourImportByKey(browser, QStringLiteral("35261233444555000181550010000045211123456786"), shot);
        if (!byKey.isEmpty()) fail(byKey);
        step = 1;
        browser->close();
    });
    timer.start();
    open();
    timer.stop();
    if (step == 0 && failure.isEmpty()) failure = QStringLiteral("the purchase-invoice browser closed before the tour reached it");
    return failure;
}

QStringList DemoTourPictures() { return gTour ? gTour->pictures : QStringList(); }
QString DemoTourFailure() { return gTour ? gTour->failure : QStringLiteral("no tour ran"); }
