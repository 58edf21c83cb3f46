#pragma once
// TF_Titulo_Receber_Novo: "Títulos a Receber", the receivable-titles browse screen and
// the owner of the title record. Its main query Q_Titulo_Receber is the cached-update
// query the title window (F_Titulo_Receber_Novo_Detalhe) edits; the title rules run in
// that query's events (U_Titulo_Receber_Novo_Regras.cpp).
//
// Other screens open the list on titles of their own: create it (owner: the caller)
// into the slot F_Titulo_Receber_Novo, close Q_Titulo_Receber, set :EMPRESA (0 = every
// permitted company), :CHAVE (one title, 0 = none) and :ABERTO, :LIQUIDADO, :VENCIDO
// ('S'/'N'), open it, then press B_Novo / B_Altera or show the title window; release
// the list when done.
#include "framework/bases/C_EntryGrid2.h"
#include "platform/core/Component.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shell/routines/U_NORVA_BD.h"
#include <functional>
#include <memory>
#include <vector>

class TF_Titulo_Receber_Novo_Detalhe;
class TF_Titulo_Receber_Inconsistencias;
class TcxGrid;
class TcxGridDBBandedTableView;
class TcxGridColumn;
class TComboBox;
class TEdit;
class TCheckBox;
class TRadioGroup;
class TPanel;
class TcxDateEdit;
class TDBLookupComboBox;
class TButton;
class TTimer;
class TppReport;

// What the list's statement completion needs of the search, apart from the query.
namespace titulo_receber {

// One criterion of the "Campo" list: its stretch is "CRITERIO-" + the position as two
// digits; the parameter is named after `parametro`.
enum class TTipoCriterio { Texto, Numero, NumeroOuZero, Data, Periodo };
struct TCriterioTitulo {
    const char* campo;
    const char* parametro;
    TTipoCriterio tipo;
};
const std::vector<TCriterioTitulo>& Criterios();
// The operators the "Campo" list offers for a field.
QStringList OperadoresDoCampo(const QString& campo);
// The status stretches for the three flags ('S' checked).
QStringList TrechosStatus(bool aberto, bool liquidado, bool vencido);
// "LIKE" for the pattern operators, else the operator itself.
QString OperadorSQL(const QString& operador);
// Puts the operator where the stretch holds "==".
QString AplicaOperadorCriterio(const QString& sql, const QString& trecho, const QString& operador);
// The typed text as the criterion compares it: trimmed, cased (0 upper, 1 lower,
// 2 as typed; "Boleto Gerado" always as typed) and wrapped by the pattern operator.
QString TextoCriterio(const QString& campo, const QString& texto, int caixa, const QString& operador);
// "sim" -> "Sim", "não"/"nao" -> "Não" (any case); anything else unchanged.
QString NormalizaBoletoGerado(const QString& texto);
// The ordering step: the "/*ORDENACAO*/" line made sure of (an old ORDER BY removed,
// a trailing ") X" kept after it) and, with a list, replaced by " ORDER BY " + list.
QString AplicaOrdenacao(const QString& sql, const QString& ordenacao);
// x rounded to n places (2 or 4), an exact half to the even neighbour.
double ArredondaCasas(int n, double x);

} // namespace titulo_receber

class TF_Titulo_Receber_Novo : public TF_EntryGrid2 {
    NF_CLASS(TF_Titulo_Receber_Novo, TF_EntryGrid2)
public:
    explicit TF_Titulo_Receber_Novo(TComponent* owner);
    ~TF_Titulo_Receber_Novo() override;

    // ---- state read by the title window, the rules and the callers ----
    QString sql_anterior;
    QString OrdenacaoCxGrid;
    bool vSelecao = false;
    QString CALCULO_FATURAMENTO;
    bool consulta = false;
    bool ConsultaParametrosCobranca = false;
    int avulsa = 1;            // 0: titles keyed by another screen (billing)
    bool cte = false;
    double id_cte = 0;
    double vSeqNotaSaida = 0, vSeqPedido = 0;
    double id_adiantamento_fornecedor = 0;
    bool AdiantamentoFornecedorDetalhe = false;
    int telaAdiantamentoFornecedor = 0;
    int plano_contas_unificado = 0;
    int BoletosNovos = 0;
    QString ImprimeVisualiza;
    TDateTime ImpressaoBoletoDataBase;
    QString ImpressaoBoletoJustificativa;
    int ImpressaoBoletoValorDocumento = 0;

    // ---- data ----
    TQuery Q_Empresa{kDataBase};
    TDataSource DS_Empresa;
    TQuery Q_Titulo_Receber{kDataBase};
    TUpdateSQL Upd_Titulo_Receber;
    TDataSource DS_Titulo_Receber;

    // ---- controls ----
    TDBLookupComboBox* DBLookupComboBox1 = nullptr;
    TComboBox* cbCampo = nullptr;
    TComboBox* cbOperador = nullptr;
    TEdit* Word_Search = nullptr;
    TRadioGroup* rgCaixa = nullptr;   // "&Maiúsculas", "Minúsc&ulas", "I&dêntico"
    TCheckBox* cbAbertos = nullptr;
    TCheckBox* cbLiquidados = nullptr;
    TCheckBox* cbVencidos = nullptr;
    TPanel* pnlPeriodo = nullptr;
    TcxDateEdit* dtInicial = nullptr;
    TcxDateEdit* dtFinal = nullptr;
    TCheckBox* cbOpcoesFiltragem = nullptr;
    TButton* B_Pesquisa = nullptr;
    TButton* btnSelecionarTodos = nullptr;
    TButton* btnDesmarcarTodos = nullptr;
    TButton* btnInverterSelecao = nullptr;
    TcxGrid* cxGrid1 = nullptr;
    TcxGridDBBandedTableView* view_TituloReceber = nullptr;
    TcxGridColumn* view_TituloReceberCODIGO_EMPENHO = nullptr;
    TcxGridColumn* view_TituloReceberCheck = nullptr;

    TF_Titulo_Receber_Novo_Detalhe* F_Titulo_Receber_Novo_Detalhe = nullptr;

    // ---- export, reports and reopening (U_Titulo_Receber_Novo_Relatorios.cpp) ----
    TButton* b_exportar = nullptr;     // "E&xportar" (and the pop-up's "Exportar")
    TButton* b_reabertura = nullptr;   // "&Reabertura": kept hidden and disabled
    TQuery Q_RelatorioTituloReceber{kDataBase}; // one title by :chave, at :hoje
    std::unique_ptr<TppReport> ppRelatorio;         // the listing of the titles shown
    std::unique_ptr<TppReport> ppReport_Ocorrencia; // the one-title sheet
    bool logoRelatorioCarregado = false;
    void b_exportarClick(TObject* Sender);
    void B_PrintClick(TObject* Sender) override;
    // The one-title sheet: on screen, or (GeraArquivo) stored as the title's PDF attachment.
    void GeraRelatorio(double Chave, TDateTime Data, bool GeraArquivo);
    void ppReport_OcorrenciaBeforePrint();
    void b_reaberturaClick(TObject* Sender);
    // One exported line of a title row and the header line (RFC 4180 quoting).
    static QString CabecalhoCsv();
    static QString LinhaCsv(const TDataSet& titulo);
    // The file the export writes: ".csv" added unless the name already ends with it.
    static QString ArquivoCsv(const QString& escolhido);
    static std::vector<std::pair<QString, QString>> InstrucoesRelatorios();
    TF_Titulo_Receber_Inconsistencias* F_Titulo_Receber_Inconsistencias = nullptr;

    // ---- commands ----
    void FormShow(TObject* Sender) override;
    void FormDestroy(TObject* Sender) override;
    void FormKeyPress(TObject* Sender, QChar& Key) override;
    void B_NovoClick(TObject* Sender) override;
    void B_AlteraClick(TObject* Sender) override;
    void B_ExcluiClick(TObject* Sender) override;
    void B_PesquisaClick(TObject* Sender);
    void DBLookupComboBox1Click(TObject* Sender);
    void cbCampoChange(TObject* Sender);
    void Word_SearchExit(TObject* Sender);
    void CaixaStatusClick(TCheckBox* clicada);
    void MarcaTodos(int valor);      // 1 or 0
    void InverteSelecao();
    void view_TituloReceberSortingChanged(TObject* Sender);
    // Font of a row by its title's state (black settled, red overdue, blue open).
    TColor CorDaLinha(const TDataSet& titulo) const;

    // ---- the query's events (rules in U_Titulo_Receber_Novo_Regras.cpp) ----
    void Q_Titulo_ReceberBeforeOpen(TDataSet* DataSet);
    void Q_Titulo_ReceberAfterOpen(TDataSet* DataSet);
    void Q_Titulo_ReceberAfterInsert(TDataSet* DataSet);
    void Q_Titulo_ReceberAfterEdit(TDataSet* DataSet);
    void Q_Titulo_ReceberBeforePost(TDataSet* DataSet);
    void Q_Titulo_ReceberAfterPost(TDataSet* DataSet);

    // The user sees only the titles he created.
    bool RestringeTitulosUsuario() const;
    static int DiasEmissaoTituloAvulso();
    bool habilitarDataEmissao(const TDataSet& dados) const;
    bool ValidaDataEmissao(TDataSet& dados);
    // Links the titles kept under key 33 to vSeqNotaSaida / vSeqPedido.
    void VinculaTitulosNotaSaida();

    // ---- boletos of the titles (U_Titulo_Receber_Novo_Boletos.cpp) ----
    // Records a message of a batch boleto run against the title, at once, inside whatever
    // transaction the connection holds; database errors reach the caller.
    void InsereInconsistencia(double sequencialTitulo, const QString& mensagem);
    // "&Boleto": boletos of the marked titles, new ones through the detail's batch and
    // stored ones shown or printed again, each title's failure kept as an inconsistency.
    void b_BoletoClick(TObject* Sender);
    int QuantidadeSelecionados();
    int QuantidadeBoletosNovos();
    void ImprimeDivergenciaHomologacao();
    TButton* b_Boleto = nullptr;
    // Wires "&Boleto" and the "Gerado" cell's button; the boleto library installs it (the
    // constructor calls it when installed), so the list does not link the boleto screens.
    static inline std::function<void(TF_Titulo_Receber_Novo&)> LigaAcoesBoleto;

private:
    void MontaConsultas();
    void LigaEventos();
    void CompletaCriterioDigitado();
    void ChecaAdiantamentoFornecedor(TDataSet& t);
    void ChecaEntidades(TDataSet& t);
    void ChecaContaContabil(TDataSet& t);
    void VinculaTitulo(const QString& bloco, const std::vector<std::pair<QString, Variant>>& valores);
    void AjustaVencimentoUtil(TDataSet& t);
    bool reaplicandoVencimento_ = false;
};

extern TFormSlot<TF_Titulo_Receber_Novo> F_Titulo_Receber_Novo;

// Opens one title read-only for the payable-approval screen: the caller's dataset with
// CODIGO_EMPRESA, its dataset with SEQUENCIAL_TITULO_RECEBER and its refresh timer,
// which is enabled again however the look ends.
void AbreTituloReceberConsulta(TComponent* caller, TDataSet& empresa, TDataSet& titulo, TTimer& timer);
