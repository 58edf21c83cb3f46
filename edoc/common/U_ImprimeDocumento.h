#pragma once
// TF_ImprimeDocumento ("Impressão de Documentos"): prints a document model of
// NORVA.MODELO_DOCUMENTO. A report model (type 'R') is a stored report template fed by
// the model's statements through pipelines "RBpp_" + statement; any other type is an
// office template whose "<<COLUMN>>" placeholders take the values of the model's
// top-level statement, one filled document per record. The model's parameters become
// input controls at run time. Other screens call VisualizaDocumentoSemTela and
// ImprimeDocumentoSemTela on the global instance without showing it.
#include "framework/dialogs/C_Print_Form5.h"
#include "platform/db/Query.h"
#include "platform/report/PPReport.h"
#include "platform/ui/Editors.h"
#include "platform/ui/StdCtrls.h"
#include <QtCore/QStringList>
#include <utility>
#include <vector>

class TDataSource;

class TF_ImprimeDocumento : public TF_Print_Form5 {
    NF_CLASS(TF_ImprimeDocumento, TF_Print_Form5)
public:
    explicit TF_ImprimeDocumento(TComponent* owner = nullptr);
    ~TF_ImprimeDocumento() override;

    using TParametrosDocumento = std::vector<std::pair<QString, Variant>>;
    void VisualizaDocumentoSemTela(const TParametrosDocumento& Params, TObject* Sender, double ID);
    void ImprimeDocumentoSemTela(const TParametrosDocumento& Params, TObject* Sender, double ID);

    void btnDocumentoClick(TObject* Sender);
    void edtDocumentoEnter(TObject* Sender);
    void edtDocumentoChange(TObject* Sender);
    void edtDocumentoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void edtDocumentoExit(TObject* Sender);
    void gbParametrosEnter(TObject* Sender);
    void B_VisualizaClick(TObject* Sender) override;
    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    TEdit* edtDocumento = nullptr;
    TButton* btnDocumento = nullptr;
    TLabel* lblDocumento = nullptr;
    TGroupBox* gbParametros = nullptr;
    TQuery* qryParametros = nullptr;
    TQuery* Q_Reports = nullptr;
    TppReport* CurrentReport = nullptr;

    // The model's parameters, datasets and documents (visible to tests and callers).
    void criarParametros(double modelo);
    void limparParametros();
    void criarConsultasModelo(const QString& tipo, double modelo);
    void atribuirParametrosConsultas(const QString& tipo, double modelo);
    void destruirConsultasModelo(double modelo);
    QString obterConsultaPesquisa(double modelo, const QString& parametro);
    void pesquisarParametro(TObject* Sender);
    void pesquisarListaParametro(TObject* Sender);
    void validarParametro(TObject* Sender);
    void parametroKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void listaParametroKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void criarRelatorio();
    void visualizarRelatorio(double modelo);
    void imprimirRelatorio(double modelo);

    // The office merge.
    static QString detectarSoftware();
    void visualizarDocumento(TObject* botao, double modelo);
    void imprimirDocumento(TObject* botao, double modelo);
    bool iniciarWord();
    bool iniciarOpenOffice();
    void abrirModeloWord(TObject* botao, double modelo);
    void abrirModeloOpenOffice(TObject* botao, double modelo);
    void preencherDocumento(const QString& modelo, const QString& programa, TObject* botao, double chave);
    void abrirDocumentoWord(const QString& modelo, int indice);
    void abrirDocumentoOpenOffice(const QString& modelo, int indice, TObject* botao);
    void imprimirWord(TObject* botao, double modelo);
    void imprimirOpenOffice(TObject* botao, double modelo);
    int contarTrabalhosImpressao();
    void fecharSoftware();

    QString NovoDocumento;
    QString AntigoDocumento;
    QString DiretorioTemp;
    // The office program in use (this platform drives LibreOffice for both automation
    // servers): the program path, empty when none was started; the filled documents.
    QString MSWord;
    QString DocsWord;
    QString OpenOffice;
    QString OpenDesktop;
    QStringList DocWord;
    QStringList DocOpenOffice;

    // The form's own statements, for the stand-in's checks.
    static QStringList ConsultasModelos();
    // What other printers of models share: the statement that lists a model's statements
    // (NOME, COMANDO_SQL, ID_QUERY_MASTER, NOME_MASTER, masters first) and the refusal of a
    // stored statement that is not one query.
    static QString SqlConsultasModelo();
    // The folder models and their filled copies are written to: `pasta` when set, else the
    // user's private temporary folder; either made private (0700) first, since a filled
    // copy holds the customer's data.
    static QString PastaModelosDocumento(const QString& pasta);
    static void VerificaConsultaModelo(const QString& nome, const QString& sql);

    // The model's statement datasets by name ("RBqry_" + NOME).
    TQuery* ConsultaModelo(const QString& nome) const;

private:
    struct TConsultaModelo {
        QString nome;
        QString sql;
        bool principal = false;
    };
    std::vector<TConsultaModelo> ConsultasModelo(double modelo);
    void CriaControleParametro(int& y);
    void PublicaListas();
    void AplicaParametros(const TParametrosDocumento& Params, double ID);
    void Executa(TObject* Sender, bool visualizar);
    double ChaveDigitada() const;
    TWinControl* ControleParametro(const QString& nome) const;
    void CresceFormulario(int pixels);
    QString ArquivoModelo() const;
};

extern TFormSlot<TF_ImprimeDocumento> F_ImprimeDocumento;
