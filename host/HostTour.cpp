#include "host/HostTour.h"
#include "host/TourHands.h"
#include <QtCore/QAbstractItemModel>
#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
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
#include <tuple>
#include <vector>

namespace {

// The day a person at the demo's company reads on its clock: the demo's companies are in
// São Paulo's state (-03:00), whose day the module takes as today, whatever the zone of
// the machine the tour runs on (between 21:00 and midnight there a machine on UTC is
// already on the next day).
QDate HojeNoDemo() { return QDateTime::currentDateTimeUtc().toOffsetFromUtc(-3 * 3600).date(); }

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
    // A click of the mouse in the middle of the control, its window active: tool-bar
    // buttons answer the mouse, not a programmatic click.
    bool Click(QWidget* root, const QString& name)
    {
        QWidget* b = Named(root, name);
        if (auto* inner = As<QAbstractButton>(b)) b = inner;
        if (!b || !b->isEnabled() || !b->isVisible()) return false;
        if (!tour_hands::Click(b)) {
            Fail(QStringLiteral("the window of \"%1\" did not become active").arg(name));
            return false;
        }
        return true;
    }
    // A value typed into a field key by key and the field left with Tab, as a user does.
    bool Type(QWidget* root, const QString& name, const QString& text)
    {
        const QString why = tour_hands::TypeInto(Named(root, name), text);
        if (!why.isEmpty()) Fail(QStringLiteral("typing into %1: %2").arg(name, why));
        return why.isEmpty();
    }
    // A box ticked or unticked by a click on it, when it is not as wanted.
    bool SetChecked(QWidget* screen, const char* name, bool on)
    {
        auto* b = As<QCheckBox>(Named(screen, QString::fromLatin1(name)));
        if (!b || b->isChecked() == on) return b != nullptr;
        if (!tour_hands::Click(b)) return false;
        tour_hands::Until([b, on] { return b->isChecked() == on; }, 1000);
        return b->isChecked() == on;
    }
    // A box's item chosen with the mouse.
    bool Choose(QComboBox* box, int index)
    {
        const QString why = tour_hands::Choose(box, index);
        if (!why.isEmpty()) Fail(why);
        return why.isEmpty();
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
                        const QModelIndex tick = m->index(r, 0);
                        tree->scrollTo(tick);
                        return tour_hands::Click(tree->viewport(), tree->visualRect(tick).center());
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
                        return tour_hands::Click(tree->viewport(), tree->visualRect(i).center());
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
    bool SearchAndTick(QWidget* screen, bool billed, bool authorised = false, double loadList = 0)
    {
        // Each box searches again when it is ticked.
        SetChecked(screen, "cbAptosFaturar", true);
        if (billed) SetChecked(screen, "cbFaturados", true);
        if (authorised) SetChecked(screen, "cbAutorizados", true);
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
            // Read, then its button clicked.
            if (choice && !tour_hands::Click(choice)) {
                Fail(QStringLiteral("the message did not become active: ") + box->text());
                choice->click();
            } else if (!choice) box->close();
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
                // Taken as it comes: its "OK" clicked.
                QAbstractButton* ok = nullptr;
                for (QDialogButtonBox* bb : d->findChildren<QDialogButtonBox*>())
                    for (QAbstractButton* b : bb->buttons())
                        if (bb->buttonRole(b) == QDialogButtonBox::AcceptRole) ok = b;
                if (!ok || !tour_hands::Click(ok)) {
                    Fail(QStringLiteral("the printer set-up has no \"OK\" to click"));
                    d->accept();
                }
                return;
            }
            // A preview: its picture, then left with Esc.
            QTimer::singleShot(300, d, [this, d] {
                Shot(d, previewName_);
                const QPointer<QDialog> preview(d);
                tour_hands::KeyIn(d, Qt::Key_Escape);
                if (preview && preview->isVisible()) {
                    Fail(QStringLiteral("the preview \"%1\" did not close with Esc").arg(preview->windowTitle()));
                    preview->reject();
                }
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
        const QString why = tour_hands::TypeInto(Named(w, QStringLiteral("MemoJustificativaCancelamento")), QString::fromLatin1(kCancelReason), Qt::Key_unknown);
        if (!why.isEmpty()) Fail(QStringLiteral("typing the cancel reason: ") + why);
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
        // The base date, where the window lets a person change it.
        if (QWidget* data = Named(w, QStringLiteral("AdrockDateTimeEdit1")); data && data->isEnabled() && data->isVisible())
            Type(w, QStringLiteral("AdrockDateTimeEdit1"), HojeNoDemo().toString(QStringLiteral("dd/MM/yyyy")));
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
            if (!Choose(periodo, 1)) return true;
            const bool ok = SearchAndTick(s, true, true, kMonitoredLoadList) && Click(s, QStringLiteral("b_Monitoramento"));
            Choose(periodo, antes);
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
        // The second company: its shipping page shows, its tab hidden as the screen was
        // shown for the first company (no tab selected), and the dashboard keeps its counts
        // until the next search.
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
            auto* autorizadas = As<QLabel>(Named(s, QStringLiteral("DBTXT_Autorizadas")));
            const QString antes = autorizadas ? autorizadas->text().trimmed() : QString();
            if (!Choose(empresas, row)) return true;
            QApplication::processEvents();
            Shot(s, QStringLiteral("empresa-02"));
            if (auto* tabs = As<QTabWidget>(Named(s, QStringLiteral("pgcPrincipal")))) {
                const int i = tabs->currentIndex();
                QWidget* pagina = tabs->currentWidget();
                if (i < 0 || !pagina || pagina->objectName() != QLatin1String("tbsExpedicao") || !pagina->isVisible())
                    Fail(QStringLiteral("company (02) does not show its shipping page: ") +
                         (pagina ? pagina->objectName() : QStringLiteral("no page")));
                else if (tabs->isTabVisible(i))
                    Fail(QStringLiteral("company (02) shows the shipping tab the screen hid at its show"));
            }
            if (autorizadas && autorizadas->text().trimmed() != antes)
                Fail(QStringLiteral("the company change counted the dashboard again: %1 authorised, %2 before").arg(autorizadas->text(), antes));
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

namespace {

// The purchase road walked on the browser's windows: the demo's supplier NF-e 7301 generated
// from the "Importação XML" tab, its products mapped in the import form's grid, imported and
// closed; the carrier's CT-e 781 of it imported by file ("Importa XML"), its freight mapped;
// both then found closed on the "Notas de Entrada" tab by their keys.
class PurchaseTour {
public:
    static constexpr const char* kNFe = "43261277338899000181550010000073011730173010";
    static constexpr const char* kCTe = "43261288776655000105570010000007811000007810";
    static constexpr const char* kNFeByKey = "35261233444555000181550010000045211123456786";

    PurchaseTour(QString folder, int shots, QString cteFile) : folder_(std::move(folder)), shots_(shots), cteFile_(std::move(cteFile)) {}

    QString failure;
    bool reached = false;

    void Tick()
    {
        if (done_) return;
        if (clock_.elapsed() > 60000) {
            QStringList open;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) open << (w->windowTitle().isEmpty() ? w->objectName() : w->windowTitle());
            Fail(QStringLiteral("purchase step %1 did not finish (open: %2; modal: %3)")
                     .arg(step_ + 1)
                     .arg(open.join(QStringLiteral(", ")), QApplication::activeModalWidget() ? QApplication::activeModalWidget()->windowTitle() : QString()));
            if (QWidget* m = QApplication::activeModalWidget(); m && m != browser_) m->close();
            End();
            return;
        }
        if (!browser_) {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->findChild<QWidget*>(QStringLiteral("b_importa_nota"))) browser_ = w;
            if (!browser_) return;
            reached = true;
            std::fprintf(stderr, "norva_host: tour: purchases\n");
        }
        // A window answered and gone is answered anew when it shows again.
        std::erase_if(answered_, [](const QPointer<QWidget>& h) { return !h || !h->isVisible(); });
        // The browser is itself shown modally: any other modal window is a question of a step.
        QWidget* m = QApplication::activeModalWidget();
        if (m && m != browser_) {
            if (!Answered(m)) {
                answered_.push_back(m);
                QTimer::singleShot(0, m, [this, m] { Answer(m); });
            }
            return;
        }
        if (busy_) return;
        busy_ = true;
        QTimer::singleShot(0, browser_, [this] {
            std::fprintf(stderr, "norva_host: tour: purchase step %d\n", step_ + 1);
            const bool ok = steps_[static_cast<size_t>(step_)]();
            busy_ = false;
            if (ok) {
                ++step_;
                clock_.restart();
                if (step_ >= static_cast<int>(steps_.size())) End();
            }
        });
    }
    void Start() { clock_.start(); }
    bool Done() const { return done_; }

private:
    bool Answered(QWidget* w) const
    {
        for (const QPointer<QWidget>& h : answered_)
            if (h == w) return true;
        return false;
    }
    void Fail(const QString& why)
    {
        if (failure.isEmpty()) failure = why;
        std::fprintf(stderr, "norva_host: tour: %s\n", qPrintable(why));
    }
    void End()
    {
        done_ = true;
        if (browser_) browser_->close();
    }
    void Shot(QWidget* w, const QString& name)
    {
        QApplication::processEvents();
        const QString file = QDir(folder_).filePath(QStringLiteral("%1-%2.png").arg(++shots_, 2, 10, QLatin1Char('0')).arg(name));
        if (!w->window()->grab().save(file)) Fail(QStringLiteral("could not save ") + file);
    }
    static QWidget* Named(QWidget* root, const QString& name)
    {
        if (!root) return nullptr;
        if (root->objectName() == name) return root;
        return root->findChild<QWidget*>(name);
    }
    template <class T> static T* As(QWidget* w)
    {
        if (!w) return nullptr;
        if (auto* t = qobject_cast<T*>(w)) return t;
        return w->findChild<T*>();
    }
    void Mouse(QWidget* target, const QPoint& at)
    {
        if (!tour_hands::Click(target, at)) Fail(QStringLiteral("the window of %1 did not become active").arg(target->objectName()));
    }
    bool Click(QWidget* root, const QString& name)
    {
        QWidget* b = Named(root, name);
        if (auto* inner = As<QAbstractButton>(b)) b = inner;
        if (!b || !b->isEnabled() || !b->isVisible()) {
            Fail(QStringLiteral("\"%1\" is not there to click").arg(name));
            return false;
        }
        if (!tour_hands::Click(b)) {
            Fail(QStringLiteral("the window of \"%1\" did not become active").arg(name));
            return false;
        }
        return true;
    }
    // A value typed into a field key by key and the field left with Tab, as a user does.
    bool Type(QWidget* root, const QString& name, const QString& text)
    {
        const QString why = tour_hands::TypeInto(Named(root, name), text);
        if (!why.isEmpty()) Fail(QStringLiteral("typing into %1: %2").arg(name, why));
        QApplication::processEvents();
        return why.isEmpty();
    }
    void ShowTab(QWidget* root, const QString& caption)
    {
        if (!tour_hands::ClickTab(root, caption)) Fail(QStringLiteral("no \"%1\" tab to click").arg(caption));
        QApplication::processEvents();
    }
    void Choose(QComboBox* box, const QString& item)
    {
        if (!box) return;
        const QString why = tour_hands::Choose(box, box->findText(item));
        if (!why.isEmpty()) Fail(QStringLiteral("choosing \"%1\": %2").arg(item, why));
    }
    // The visible grid of a window whose header holds these captions.
    static QTreeView* Grid(QWidget* root, const QString& caption)
    {
        for (QTreeView* tree : root->findChildren<QTreeView*>()) {
            QAbstractItemModel* m = tree->model();
            if (!m || !tree->isVisible()) continue;
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->headerData(c, Qt::Horizontal).toString() == caption) return tree;
        }
        return nullptr;
    }
    static int Column(QTreeView* tree, const QString& caption, int occurrence = 0)
    {
        QAbstractItemModel* m = tree->model();
        for (int c = 0; c < m->columnCount(); ++c)
            if (m->headerData(c, Qt::Horizontal).toString() == caption && occurrence-- == 0) return c;
        return -1;
    }
    static int Row(QTreeView* tree, const QString& text)
    {
        QAbstractItemModel* m = tree->model();
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c)
                if (m->index(r, c).data().toString().trimmed() == text) return r;
        return -1;
    }
    static bool Lists(QWidget* root, const QString& text)
    {
        for (QTreeView* tree : root->findChildren<QTreeView*>())
            if (tree->model() && tree->isVisible() && Row(tree, text) >= 0) return true;
        return false;
    }
    // A click on a cell of the grid, as the mouse does it.
    void ClickCell(QTreeView* tree, int row, int column)
    {
        const QModelIndex i = tree->model()->index(row, column);
        tree->scrollTo(i);
        QApplication::processEvents();
        Mouse(tree->viewport(), tree->visualRect(i).center());
        QApplication::processEvents();
    }
    // The key search of the "Notas de Entrada" tab: field "Chave de Acesso", operator "=".
    void SearchKey(const QString& key)
    {
        ShowTab(browser_, QStringLiteral("Notas de Entrada"));
        Choose(As<QComboBox>(Named(browser_, QStringLiteral("ComboCampo"))), QStringLiteral("Chave de Acesso"));
        Choose(As<QComboBox>(Named(browser_, QStringLiteral("ComboOperador"))), QStringLiteral("="));
        Type(browser_, QStringLiteral("Word_Search"), key);
        Click(browser_, QStringLiteral("btnLocaliza"));
        QApplication::processEvents();
    }

    void Answer(QWidget* w)
    {
        if (!qobject_cast<QMessageBox*>(w)) std::fprintf(stderr, "norva_host: tour: window \"%s\"\n", qPrintable(w->windowTitle()));
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            std::fprintf(stderr, "norva_host: tour: %s\n", qPrintable(box->text()));
            if (!expected_.contains(box->text())) Fail(QStringLiteral("a message nobody expected: ") + box->text());
            QAbstractButton* choice = nullptr;
            for (QAbstractButton* b : box->buttons())
                if (!choice && (box->buttonRole(b) == QMessageBox::YesRole || box->buttonRole(b) == QMessageBox::AcceptRole)) choice = b;
            if (choice && !tour_hands::Click(choice)) {
                Fail(QStringLiteral("the message did not become active: ") + box->text());
                choice->click();
            } else if (!choice) box->close();
            return;
        }
        if (Named(w, QStringLiteral("edt_CategoriaEntrada")) && Named(w, QStringLiteral("B_Grava"))) {
            ImportForm(w);
            return;
        }
        if (Named(w, QStringLiteral("edt_ChaveAcesso")) && Named(w, QStringLiteral("B_Importa"))) {
            FetchForm(w);
            return;
        }
        if (Named(w, QStringLiteral("b_conferir_nota"))) {
            // The import opens the invoice it wrote: pictured, then left.
            Shot(w, document_ + QStringLiteral("-detalhe"));
            // Left by its window's close box.
            w->close();
            return;
        }
        QStringList texts;
        for (QLabel* l : w->findChildren<QLabel*>())
            if (!l->text().trimmed().isEmpty()) texts << l->text().trimmed();
        for (QTextEdit* e : w->findChildren<QTextEdit*>())
            if (!e->toPlainText().trimmed().isEmpty()) texts << e->toPlainText().trimmed();
        for (QPlainTextEdit* e : w->findChildren<QPlainTextEdit*>())
            if (!e->toPlainText().trimmed().isEmpty()) texts << e->toPlainText().trimmed();
        Fail(QStringLiteral("a window nobody expected: ") + w->windowTitle() + (texts.isEmpty() ? QString() : QStringLiteral(": ") + texts.join(QStringLiteral(" | "))));
        w->close();
    }
    // The import form: today's entry date, the category, each supplier's product given its
    // material in the grid's "Material" code cell, pictured, saved.
    void ImportForm(QWidget* w)
    {
        if (!byKey_.isEmpty()) {
            // The NF-e fetched by its key: the form reads back its number (the key's positions
            // 26 to 34); pictured and left without writing.
            const QString number = QString::number(byKey_.mid(25, 9).toLongLong());
            bool shown = false;
            for (QLabel* l : w->findChildren<QLabel*>()) shown = shown || l->text().trimmed() == number;
            if (!shown) Fail(QStringLiteral("the import form does not show the NF-e number ") + number);
            Shot(w, QStringLiteral("importacao-chave"));
            w->close();
            return;
        }
        Type(w, QStringLiteral("edt_Data"), HojeNoDemo().toString(QStringLiteral("dd/MM/yyyy")));
        Type(w, QStringLiteral("edt_CategoriaEntrada"), category_);
        QTreeView* grid = Grid(w, QStringLiteral("Valor Líquido"));
        const int de = grid ? Column(grid, QStringLiteral("Código"), 0) : -1, para = grid ? Column(grid, QStringLiteral("Código"), 1) : -1;
        if (!grid || de < 0 || para < 0) Fail(QStringLiteral("the import form's item grid is not there"));
        else
            for (const auto& [product, material] : mapping_) {
                int row = product.isEmpty() ? 0 : -1;
                for (int r = 0; row < 0 && r < grid->model()->rowCount(); ++r)
                    if (grid->model()->index(r, de).data().toString().trimmed() == product) row = r;
                if (row < 0 || row >= grid->model()->rowCount()) {
                    Fail(QStringLiteral("the import form does not list the product \"%1\"").arg(product));
                    continue;
                }
                // The material typed into its cell, posted by a click on the row's own code.
                ClickCell(grid, row, para);
                tour_hands::Keys(material);
                ClickCell(grid, row, de);
            }
        Shot(w, document_ + QStringLiteral("-importacao"));
        Click(w, QStringLiteral("B_Grava"));
        // Saved (or refused, which the messages tell): the form is left by its close box.
        QApplication::processEvents();
        if (w->isVisible()) w->close();
    }
    // The fetch form of "Importa XML": the carrier's CT-e file, imported.
    void FetchForm(QWidget* w)
    {
        if (!byKey_.isEmpty()) {
            // An NF-e by its key (the form's own kind): the manager stand-in hands its XML.
            Type(w, QStringLiteral("edt_ChaveAcesso"), byKey_);
            if (Click(w, QStringLiteral("B_Importa"))) QApplication::processEvents();
            if (w->isVisible()) w->close();
            return;
        }
        // The kind "CTe", read from a file ("Arquivo"), as the user picks them.
        for (const auto& [group, item] : {std::pair{"RGPTIPO", "CTe"}, std::pair{"RGTipoImportacao", "Arquivo"}}) {
            QAbstractButton* choice = nullptr;
            if (QWidget* g = Named(w, QString::fromLatin1(group)))
                for (QAbstractButton* b : g->findChildren<QAbstractButton*>())
                    if (b->text().remove(QLatin1Char('&')) == QLatin1String(item)) choice = b;
            if (!choice) Fail(QStringLiteral("the fetch form has no \"%1\"").arg(QLatin1String(item)));
            else if (!choice->isChecked()) Mouse(choice, choice->rect().center());
        }
        QApplication::processEvents();
        Type(w, QStringLiteral("edt_ChaveAcesso"), cteFile_);
        Shot(w, QStringLiteral("importa-xml-arquivo"));
        if (!Click(w, QStringLiteral("B_Importa"))) {
            w->close();
            return;
        }
        // Back from the import, the form is left.
        if (w->isVisible()) w->close();
    }

    const std::vector<std::function<bool()>> steps_ = {
        // The browser's list, then its "Importação XML" tab from three weeks ago: the demo's
        // supplier NF-e and its carrier's CT-e listed.
        [this] {
            Shot(browser_, QStringLiteral("notas-entrada"));
            ShowTab(browser_, QStringLiteral("Importação XML"));
            Type(browser_, QStringLiteral("cxDataInicial"), HojeNoDemo().addDays(-21).toString(QStringLiteral("dd/MM/yyyy")));
            Click(browser_, QStringLiteral("btnLocaliza"));
            QApplication::processEvents();
            for (const char* key : {kNFe, kCTe})
                if (!Lists(browser_, QString::fromLatin1(key))) Fail(QStringLiteral("the XML tab does not list the demo's document ") + QString::fromLatin1(key));
            Shot(browser_, QStringLiteral("importacao-xml"));
            return true;
        },
        // The packaging supplier's NF-e 4521 by its key through "Importa XML", from the demo's
        // e-document manager: the import form it opens is pictured and left without writing.
        [this] {
            byKey_ = QString::fromLatin1(kNFeByKey);
            Click(browser_, QStringLiteral("btnImportaXML"));
            byKey_.clear();
            return true;
        },
        // NF-e 7301 ticked and "&Gerar Nota Entrada": mapped, imported, closed.
        [this] {
            QTreeView* grid = Grid(browser_, QStringLiteral("Chave"));
            const int row = grid ? Row(grid, QString::fromLatin1(kNFe)) : -1, tick = grid ? Column(grid, QStringLiteral("1")) : -1;
            if (row < 0 || tick < 0) {
                Fail(QStringLiteral("NF-e 7301 is not on the XML tab to tick"));
                return true;
            }
            ClickCell(grid, row, tick);
            Shot(browser_, QStringLiteral("7301-marcada"));
            document_ = QStringLiteral("7301");
            category_ = QStringLiteral("71");
            mapping_ = {{QStringLiteral("MG-100"), QStringLiteral("9141")}, {QStringLiteral("MG-200"), QStringLiteral("9142")}};
            expected_ = {QStringLiteral("Documento 7301 - Dados Importados com sucesso.")};
            Click(browser_, QStringLiteral("b_importa_nota"));
            return true;
        },
        // The carrier's CT-e 781 by file through "Importa XML": its freight is the freight
        // service 9251.
        [this] {
            if (cteFile_.isEmpty() || !QFile::exists(cteFile_)) {
                Fail(QStringLiteral("the demo's CT-e file is not there: ") + cteFile_);
                return true;
            }
            document_ = QStringLiteral("781");
            category_ = QStringLiteral("73");
            mapping_ = {{QString(), QStringLiteral("9251")}};
            expected_ = {QStringLiteral("Documento 781 - Dados Importados com sucesso.")};
            Click(browser_, QStringLiteral("btnImportaXML"));
            return true;
        },
        // Both found by their keys on the invoice tab; the CT-e with its cities.
        [this] {
            expected_ = {};
            for (const auto& [key, number, name] : {std::tuple{kCTe, "781", "781-listado"}, std::tuple{kNFe, "7301", "7301-listado"}}) {
                SearchKey(QString::fromLatin1(key));
                if (!Lists(browser_, QLatin1String(number)) || !Lists(browser_, QStringLiteral("FECHADA")))
                    Fail(QStringLiteral("the invoice tab does not list %1 closed").arg(QLatin1String(number)));
                Shot(browser_, QLatin1String(name));
            }
            return true;
        },
    };

    QString folder_;
    int shots_;
    QString cteFile_;
    QWidget* browser_ = nullptr;
    int step_ = 0;
    bool busy_ = false;
    bool done_ = false;
    QElapsedTimer clock_;
    QString document_, category_, byKey_;
    std::vector<std::pair<QString, QString>> mapping_;
    QStringList expected_;
    std::vector<QPointer<QWidget>> answered_;
};

} // namespace

QString TourPurchaseBrowser(const QString& folder, const std::function<void()>& open)
{
    // The pictures go on with the numbering of the billing road's. The carrier's CT-e file is
    // the demo's own (run.sh names its folder).
    const QString documentos = qEnvironmentVariable("NF_DEMO_DOCUMENTOS");
    PurchaseTour tour(folder, static_cast<int>(DemoTourPictures().size()),
                      documentos.isEmpty() ? QString() : QDir(documentos).filePath(QStringLiteral("CTe%1.xml").arg(QLatin1String(PurchaseTour::kCTe))));
    QTimer timer;
    timer.setInterval(100);
    QObject::connect(&timer, &QTimer::timeout, [&] { tour.Tick(); });
    tour.Start();
    timer.start();
    open();
    timer.stop();
    if (!tour.reached && tour.failure.isEmpty()) return QStringLiteral("the purchase-invoice browser did not show");
    if (!tour.Done() && tour.failure.isEmpty()) return QStringLiteral("the purchase-invoice browser closed before the tour's end");
    return tour.failure;
}

QStringList DemoTourPictures() { return gTour ? gTour->pictures : QStringList(); }
QString DemoTourFailure() { return gTour ? gTour->failure : QStringLiteral("no tour ran"); }
