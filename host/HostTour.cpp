#include "host/HostTour.h"
#include <QtCore/QAbstractItemModel>
#include <QtCore/QDate>
#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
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

    // Step 4 on the e-document screen: every invoice ticked, "Envia", then "Imprime".
    void EDocScreen(QWidget* screen)
    {
        Shot(screen, QStringLiteral("edoc"));
        Click(screen, QStringLiteral("b_SelecionarTodos"));
        if (!Click(screen, QStringLiteral("btnEnvia"))) Fail(QStringLiteral("\"Envia\" is not there"));
        Shot(screen, QStringLiteral("edoc-enviado"));
        Click(screen, QStringLiteral("b_SelecionarTodos"));
        previewName_ = QStringLiteral("danfe");
        if (!Click(screen, QStringLiteral("btnImprime"))) Fail(QStringLiteral("\"Imprime\" is not there"));
        screen->close();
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
            Type(w, QStringLiteral("boleto_1"), QStringLiteral("1"));
            Type(w, QStringLiteral("boleto_2"), QStringLiteral("1"));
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
            if (!Click(s, QStringLiteral("b_faturar"))) return false;
            Shot(s, QStringLiteral("faturado"));
            return true;
        },
        [this](QWidget* s) {
            if (!SearchAndTick(s, true)) return false;
            return Click(s, QStringLiteral("b_eDoc"));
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
    };

    QString folder_;
    double loadList_;
    QTimer* timer_ = nullptr;
    QElapsedTimer clock_;
    size_t step_ = 0;
    bool busy_ = false;
    bool done_ = false;
    QString previewName_ = QStringLiteral("previa");
    std::vector<QPointer<QWidget>> answered_;
};

DemoTour* gTour = nullptr;

} // namespace

void StartDemoTour(const QString& folder, double loadList)
{
    delete gTour;
    gTour = new DemoTour(folder, loadList);
}

QStringList DemoTourPictures() { return gTour ? gTour->pictures : QStringList(); }
QString DemoTourFailure() { return gTour ? gTour->failure : QStringLiteral("no tour ran"); }
