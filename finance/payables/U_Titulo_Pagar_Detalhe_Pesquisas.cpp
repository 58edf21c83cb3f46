// The look-up buttons of the payable-title detail, one table: each button puts the focus
// in its field, opens its dialog and, when a row is chosen, writes the row's result
// column into the title being edited and runs the field's exit rule; F3 (key 114) in the
// field clicks the button. Values that identify rows (the user, the title's supplier and
// company) travel as bound parameters.
#include "finance/payables/U_Titulo_Pagar_Detalhe.h"
#include "framework/dialogs/U_PesquisaGlobal.h"
#include "platform/core/Application.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Tela.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {

constexpr int kF3 = 114;

// Chooses the dialog in Pesquisa: Antiga goes through AbrePesquisaGlobal, Cinco through the shared
// F_PesquisaGlobal5.
enum class TGeracaoPesquisa { Antiga, Cinco };

// One row describes one look-up. Controls and handlers are pointers to members, resolved with
// this->* on the form in use, so a single constant table serves every instance. The rows are
// filled by position: a field added in the middle shifts the values of all of them.
struct TPesquisaDetalhe {
    // Identifies the row: Pesquisa and TeclaPesquisa find it by comparing this button, so a button
    // may appear only once.
    TSpeedButton* TF_Titulo_Pagar_Detalhe::*botao;
    // This handler and the next are attached to the button and to its field by LigaPesquisas.
    void (TF_Titulo_Pagar_Detalhe::*clique)(TObject*);
    void (TF_Titulo_Pagar_Detalhe::*tecla)(TObject*, Word&, TShiftState);
    TGeracaoPesquisa geracao;
    // UTF-8 text. Vinculos searches it for parameter names to decide what to bind.
    const char* sql;
    // It follows the order of the SELECT list: the species statement gives the description first
    // and the code second, so its value is 2.
    int resultado;        // 1-based result column
    int colunaPadrao;     // "5" generation: default search column
    int operador;         // "5" generation: default operator ("Iniciado" 1, "Contendo" 3)
    bool palavra;         // older generation: word search
    // Must never be null, because Pesquisa reads its first character to tell an empty name.
    const char* coluna;   // title column written; empty: the field's own text
    // True writes the result with AsFloat, false with AsString. The species code and the document
    // are written as text.
    bool numero;
    // Null where nothing has to run after the write, as for the contract and the enrolment.
    void (TF_Titulo_Pagar_Detalhe::*saida)(TObject*);
    bool f3SoHabilitado;  // F3 only while the button is enabled
};

// Shared by the company and the collection-place look-ups, and limited to the companies in
// EMPRESAS_PERMITIDAS.
const char* const kEmpresas =
    "SELECT /*PRG #4044*/ E.CODIGO_EMPRESA \"Código Empresa\", E.RAZAO_SOCIAL \"Razão Social\" FROM NORVA_FIS.EMPRESA E\n"
    " WHERE E.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM NORVA.EMPRESAS_PERMITIDAS P)";

// The order of the rows has no effect on the look-ups, but each button here also needs its pair in
// CampoDaPesquisa. Reading one row: the supplier look-up returns column 2, the code, while the
// search starts on column 1, the name, with operator 1; the code goes to CODIGO_FORNECEDOR as a
// number and DBEdit2Exit runs.
const TPesquisaDetalhe kPesquisas[] = {
    {&TF_Titulo_Pagar_Detalhe::b_Empresa, &TF_Titulo_Pagar_Detalhe::b_EmpresaClick, &TF_Titulo_Pagar_Detalhe::DBEdit20KeyDown, TGeracaoPesquisa::Cinco, kEmpresas, 1, 2, 1, false, "CODIGO_EMPRESA", true,
     &TF_Titulo_Pagar_Detalhe::DBEdit20Exit, false},
    {&TF_Titulo_Pagar_Detalhe::B_Local, &TF_Titulo_Pagar_Detalhe::B_LocalClick, &TF_Titulo_Pagar_Detalhe::DBEdit13KeyDown, TGeracaoPesquisa::Cinco, kEmpresas, 1, 2, 1, false, "CODIGO_EMPRESA_LOCAL", true,
     &TF_Titulo_Pagar_Detalhe::DBEdit13Exit, false},
    {&TF_Titulo_Pagar_Detalhe::B_Especie, &TF_Titulo_Pagar_Detalhe::B_EspecieClick, &TF_Titulo_Pagar_Detalhe::DBEdit15KeyDown, TGeracaoPesquisa::Antiga,
     "SELECT /*PRG #4044*/ E.DESCRICAO \"Descrição\", E.CODIGO_ESPECIE \"Código\" FROM NORVA_FIN.ESPECIE_TITULO E\n"
     " WHERE EXISTS (SELECT 1 FROM NORVA_FIN.ESPECIE_TITULO_USUARIO U WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO\n"
     "                  AND U.USUARIO = :USUARIO)\n ORDER BY E.DESCRICAO",
     2, 0, 0, false, "CODIGO_ESPECIE", false, &TF_Titulo_Pagar_Detalhe::DBEdit15Exit, false},
    {&TF_Titulo_Pagar_Detalhe::b_Fornecedor, &TF_Titulo_Pagar_Detalhe::b_FornecedorClick, &TF_Titulo_Pagar_Detalhe::DBEdit2KeyDown, TGeracaoPesquisa::Cinco,
     "SELECT /*PRG #4044*/ F.RAZAO_SOCIAL \"Nome\", F.CODIGO_FORNECEDOR \"Código\", F.CGC \"CNPJ\", F.NOME_FANTASIA \"Nome Fantasia\"\n"
     "  FROM NORVA_MAT.FORNECEDOR F, NORVA_VEN.V_ENTIDADE V\n WHERE F.SITUACAO = 'A' AND V.ID_ENTIDADE = F.ID_ENTIDADE",
     2, 1, 1, false, "CODIGO_FORNECEDOR", true, &TF_Titulo_Pagar_Detalhe::DBEdit2Exit, false},
    {&TF_Titulo_Pagar_Detalhe::b_Banco, &TF_Titulo_Pagar_Detalhe::b_BancoClick, &TF_Titulo_Pagar_Detalhe::DBEdit10KeyDown, TGeracaoPesquisa::Antiga,
     "SELECT /*PRG #4044*/ B.NOME \"Banco\", B.CODIGO_BANCO \"Código\" FROM NORVA_FIN.BANCO B WHERE B.NOME LIKE :WordSearch", 2, 0, 0,
     true, "CODIGO_BANCO", true, &TF_Titulo_Pagar_Detalhe::DBEdit10Exit, false},
    {&TF_Titulo_Pagar_Detalhe::b_indice, &TF_Titulo_Pagar_Detalhe::b_indiceClick, &TF_Titulo_Pagar_Detalhe::DBEdit4KeyDown, TGeracaoPesquisa::Antiga,
     "SELECT /*PRG #4044*/ I.DESCRICAO \"Descricao\", I.CODIGO_INDICE \"Código\" FROM NORVA_FIN.INDICE I", 2, 0, 0, false,
     "CODIGO_INDICE", true, &TF_Titulo_Pagar_Detalhe::DBEdit4Exit, false},
    {&TF_Titulo_Pagar_Detalhe::B_Contrato, &TF_Titulo_Pagar_Detalhe::B_ContratoClick, &TF_Titulo_Pagar_Detalhe::DBEdit18KeyDown, TGeracaoPesquisa::Cinco,
     "SELECT /*PRG #4044*/ C.CODIGO_EMPRESA \"Empresa\", C.ID_CONTRATO \"Contrato\", F.RAZAO_SOCIAL \"Fornecedor\",\n"
     "       C.DATA_EMISSAO \"Emissão\", C.DATA_VENCIMENTO \"Vencimento\", C.VALOR \"Valor\"\n"
     "  FROM NORVA_FIN.CONTRATO C, NORVA_FIN.TIPO_CONTRATO T, NORVA_MAT.FORNECEDOR F\n"
     " WHERE C.ID_TIPO_CONTRATO = T.ID_TIPO_CONTRATO AND T.TIPO IN ('FO', 'DP', 'CG')\n"
     "   AND F.CODIGO_FORNECEDOR = NVL(C.CODIGO_FORNECEDOR, T.CODIGO_FORNECEDOR_TIT)\n"
     "   AND NVL(C.CODIGO_FORNECEDOR, :CODIGO_FORNECEDOR) = :CODIGO_FORNECEDOR\n ORDER BY C.ID_CONTRATO",
     2, 1, 1, false, "ID_CONTRATO", true, nullptr, false},
    {&TF_Titulo_Pagar_Detalhe::b_Matricula, &TF_Titulo_Pagar_Detalhe::b_MatriculaClick, &TF_Titulo_Pagar_Detalhe::dbdtDocumentoKeyDown, TGeracaoPesquisa::Cinco,
     "SELECT /*PRG #4044*/ M.ID_MATRICULA \"Matricula\", M.ANO \"Ano\", P.ID_PESSOA \"Código\", P.NOME \"Aluno\", M.SITUACAO \"Situação\"\n"
     "  FROM NORVA_ACAD.MATRICULA M, NORVA_ACAD.PESSOA P, NORVA_ACAD.SERIE S, NORVA_ACAD.CURSO C\n"
     " WHERE M.ID_PESSOA_MATRICULADA = P.ID_PESSOA AND S.ID_SERIE = M.ID_SERIE AND C.ID_CURSO = S.ID_CURSO\n"
     "   AND C.CODIGO_EMPRESA = :CODIGO_EMPRESA\n ORDER BY P.NOME, M.ANO",
     1, 1, 1, false, "DOCUMENTO", false, nullptr, true},
    {&TF_Titulo_Pagar_Detalhe::btnFavorecido, &TF_Titulo_Pagar_Detalhe::btnFavorecidoClick, &TF_Titulo_Pagar_Detalhe::edtFavorecidoKeyDown, TGeracaoPesquisa::Cinco,
     "SELECT /*PRG #4044*/ F.CODIGO_FORNECEDOR \"Código\", F.RAZAO_SOCIAL \"Razão Social\", CCE.CONTA || '-' || CCE.DIGITO_CONTA \"Conta\",\n"
     "       CCE.AGENCIA || '-' || CCE.DIGITO_AGENCIA \"Agência\", F.CGC \"CNPJ\"\n"
     "  FROM NORVA_FIN.CONTA_CORRENTE_ENTIDADE CCE, NORVA_MAT.FORNECEDOR F, NORVA_MAT.FORNECEDOR F2\n"
     " WHERE F.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO AND CCE.ID_ENTIDADE = F2.ID_ENTIDADE AND F2.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR",
     1, 2, 3, false, "CODIGO_FAVORECIDO", true, &TF_Titulo_Pagar_Detalhe::edtFavorecidoExit, true},
    {&TF_Titulo_Pagar_Detalhe::btnOrdemVenda, &TF_Titulo_Pagar_Detalhe::btnOrdemVendaClick, &TF_Titulo_Pagar_Detalhe::edtOrdemExpKeyDown, TGeracaoPesquisa::Cinco,
     "SELECT /*PRG #4044*/ O.DESCRICAO \"Descrição\", O.ID_ORDEM_VENDA \"Nº Orden de Venda\",\n"
     "       O.NUMERO_REFERENCIA_FRIGORIFICO \"N° Ref. Frigorífico\", O.NUMERO_REFERENCIA_CLIENTE \"N° Ref. Cliente\"\n"
     "  FROM NORVA_VEN.ORDEM_VENDA O",
     2, 1, 1, false, "ID_ORDEM_VENDA", true, &TF_Titulo_Pagar_Detalhe::edtOrdemExpExit, true},
    {&TF_Titulo_Pagar_Detalhe::SpeedButton4, &TF_Titulo_Pagar_Detalhe::SpeedButton4Click, &TF_Titulo_Pagar_Detalhe::Edit2KeyDown, TGeracaoPesquisa::Cinco,
     "SELECT /*PRG #4044*/ T.ID_TABELA_RATEIO \"Tabela\", T.DESCRICAO \"Descrição\" FROM NORVA_GER.TABELA_RATEIO T", 1, 2, 1, false, "",
     false, nullptr, false},
};

// The parameters a look-up names, with their values from the title and the session.
std::vector<std::pair<QString, Variant>> Vinculos(const QString& sql, const TDataSet& titulo)
{
    // A parameter used several times in a statement, as CODIGO_FORNECEDOR is in the contract
    // look-up, is bound once. The bank look-up's :WordSearch is not bound here.
    std::vector<std::pair<QString, Variant>> v;
    // The names are found by plain text search, so a new parameter must not begin with one of the
    // names tested here unless it is meant to be the same one.
    if (sql.contains(QLatin1String(":USUARIO"))) v.emplace_back(QStringLiteral("USUARIO"), Variant(UsuarioAtual().trimmed().toUpper()));
    for (const char* c : {"CODIGO_FORNECEDOR", "CODIGO_EMPRESA"})
        if (sql.contains(QLatin1Char(':') + QLatin1String(c)))
            v.emplace_back(QLatin1String(c), titulo.FieldByName(QLatin1String(c)).Value());
    return v;
}

} // namespace

// Returns the statements in table order. The company statement comes twice, since two rows share
// it.
QStringList TF_Titulo_Pagar_Detalhe::SentencasPesquisa()
{
    QStringList l;
    for (const TPesquisaDetalhe& p : kPesquisas) l << QString::fromUtf8(p.sql);
    return l;
}

// Runs one look-up from button to title: finds the row, focuses the field, binds the parameters,
// opens the dialog and writes the chosen value. A button without a row does nothing, and so does a
// dialog closed without a choice.
void TF_Titulo_Pagar_Detalhe::Pesquisa(TSpeedButton* botao)
{
    const TPesquisaDetalhe* p = nullptr;
    for (const TPesquisaDetalhe& c : kPesquisas)
        if (this->*c.botao == botao) p = &c;
    if (!p) return;
    // The payee statement selects by the title's supplier, so without one it would have nothing to
    // search for.
    if (botao == btnFavorecido && TextoCampo(*MainTable, QStringLiteral("CODIGO_FORNECEDOR")).isEmpty())
        Recusa(QStringLiteral("Informe o Fornecedor!"), mtError);
    TWinControl* campo = CampoDaPesquisa(botao);
    // Moving the focus before the parameters are read lets the field being left run its exit rules
    // first, so Vinculos sees the title's current values.
    Foca(campo);
    const QString sql = QString::fromUtf8(p->sql);
    Variant escolhido;
    if (p->geracao == TGeracaoPesquisa::Cinco) {
        // Created on first use, owned by Application and reused by later look-ups.
        if (!F_PesquisaGlobal5) F_PesquisaGlobal5 = new TF_PesquisaGlobal5(Application);
        // The values have to be handed over before Open, which runs the statement.
        for (const auto& [nome, valor] : Vinculos(sql, *MainTable)) F_PesquisaGlobal5->Vincula(nome, valor);
        escolhido = F_PesquisaGlobal5->Open(sql, p->resultado, p->colunaPadrao, p->operador, pgWordSearch);
    } else {
        escolhido = AbrePesquisaGlobal(sql, p->resultado, p->palavra, Vinculos(sql, *MainTable));
    }
    if (escolhido.IsNullOrEmpty()) return;
    // Only SpeedButton4 has no title column. Its result goes to the text of Edit2, and since this
    // comes before the edit test it also works on a title that is only being viewed.
    if (!*p->coluna) {
        if (auto* texto = dynamic_cast<TCustomEdit*>(campo)) texto->Caption(escolhido.ToString());
        return;
    }
    // The locked view writes nothing.
    if (!EmEdicaoTitulo()) return;
    TField& f = MainTable->FieldByName(QLatin1String(p->coluna));
    if (p->numero) f.AsFloat(escolhido.ToDouble());
    else f.AsString(escolhido.ToString());
    // The exit rule is called directly after the write, with the field as sender, so that what
    // depends on the value is brought up to date as if it had been typed.
    if (p->saida) (this->*p->saida)(campo);
}

// Gives the field a button searches for, or null for an unknown button. LigaPesquisas uses the
// result without testing it, so a row in kPesquisas without a pair here would fail when the form
// is wired.
TWinControl* TF_Titulo_Pagar_Detalhe::CampoDaPesquisa(TSpeedButton* botao) const
{
    // Built on each call because it holds the control pointers of this form instance.
    const std::pair<TSpeedButton*, TWinControl*> pares[] = {
        {b_Empresa, DBEdit20}, {B_Local, DBEdit13},       {B_Especie, DBEdit15},        {b_Fornecedor, DBEdit2},
        {b_Banco, DBEdit10},   {b_indice, DBEdit4},       {B_Contrato, DBEdit18},       {b_Matricula, dbdtDocumento},
        {btnFavorecido, edtFavorecido}, {btnOrdemVenda, edtOrdemExp}, {SpeedButton4, Edit2}};
    for (const auto& [b, c] : pares)
        if (b == botao) return c;
    return nullptr;
}

// Lets other keys pass untouched. For F3 it clicks the button, so keyboard and mouse take the same
// path through Pesquisa. Enrolment, payee and sales order click only while their button is
// enabled.
void TF_Titulo_Pagar_Detalhe::TeclaPesquisa(Word& Key, TSpeedButton* botao)
{
    if (Key != kF3) return;
    for (const TPesquisaDetalhe& p : kPesquisas)
        if (this->*p.botao == botao && (!p.f3SoHabilitado || botao->Enabled())) botao->Click();
}

// One handler per button, because the table needs a distinct member to point to; all the work is
// in Pesquisa.
void TF_Titulo_Pagar_Detalhe::b_EmpresaClick(TObject*) { Pesquisa(b_Empresa); }
void TF_Titulo_Pagar_Detalhe::B_LocalClick(TObject*) { Pesquisa(B_Local); }
void TF_Titulo_Pagar_Detalhe::B_EspecieClick(TObject*) { Pesquisa(B_Especie); }
void TF_Titulo_Pagar_Detalhe::b_FornecedorClick(TObject*) { Pesquisa(b_Fornecedor); }
void TF_Titulo_Pagar_Detalhe::b_BancoClick(TObject*) { Pesquisa(b_Banco); }
void TF_Titulo_Pagar_Detalhe::b_indiceClick(TObject*) { Pesquisa(b_indice); }
void TF_Titulo_Pagar_Detalhe::B_ContratoClick(TObject*) { Pesquisa(B_Contrato); }
void TF_Titulo_Pagar_Detalhe::b_MatriculaClick(TObject*) { Pesquisa(b_Matricula); }
void TF_Titulo_Pagar_Detalhe::btnFavorecidoClick(TObject*) { Pesquisa(btnFavorecido); }
void TF_Titulo_Pagar_Detalhe::btnOrdemVendaClick(TObject*) { Pesquisa(btnOrdemVenda); }
void TF_Titulo_Pagar_Detalhe::SpeedButton4Click(TObject*) { Pesquisa(SpeedButton4); }

// Each handler must name the button that CampoDaPesquisa pairs with its field. F3 in DBEdit20 runs
// DBEdit20KeyDown, TeclaPesquisa with b_Empresa, the button's click, b_EmpresaClick and then
// Pesquisa.
void TF_Titulo_Pagar_Detalhe::DBEdit20KeyDown(TObject*, Word& Key, TShiftState) { TeclaPesquisa(Key, b_Empresa); }
void TF_Titulo_Pagar_Detalhe::DBEdit13KeyDown(TObject*, Word& Key, TShiftState) { TeclaPesquisa(Key, B_Local); }
void TF_Titulo_Pagar_Detalhe::DBEdit15KeyDown(TObject*, Word& Key, TShiftState) { TeclaPesquisa(Key, B_Especie); }
void TF_Titulo_Pagar_Detalhe::DBEdit2KeyDown(TObject*, Word& Key, TShiftState) { TeclaPesquisa(Key, b_Fornecedor); }
void TF_Titulo_Pagar_Detalhe::DBEdit10KeyDown(TObject*, Word& Key, TShiftState) { TeclaPesquisa(Key, b_Banco); }
void TF_Titulo_Pagar_Detalhe::DBEdit4KeyDown(TObject*, Word& Key, TShiftState) { TeclaPesquisa(Key, b_indice); }
void TF_Titulo_Pagar_Detalhe::DBEdit18KeyDown(TObject*, Word& Key, TShiftState) { TeclaPesquisa(Key, B_Contrato); }
void TF_Titulo_Pagar_Detalhe::dbdtDocumentoKeyDown(TObject*, Word& Key, TShiftState) { TeclaPesquisa(Key, b_Matricula); }
void TF_Titulo_Pagar_Detalhe::edtFavorecidoKeyDown(TObject*, Word& Key, TShiftState) { TeclaPesquisa(Key, btnFavorecido); }
void TF_Titulo_Pagar_Detalhe::edtOrdemExpKeyDown(TObject*, Word& Key, TShiftState) { TeclaPesquisa(Key, btnOrdemVenda); }
void TF_Titulo_Pagar_Detalhe::Edit2KeyDown(TObject*, Word& Key, TShiftState) { TeclaPesquisa(Key, SpeedButton4); }

// Attaches the handlers of all rows. The buttons and fields must already exist, as both are
// dereferenced here.
void TF_Titulo_Pagar_Detalhe::LigaPesquisas()
{
    for (const TPesquisaDetalhe& p : kPesquisas) {
        TSpeedButton* botao = this->*p.botao;
        // The member pointer is copied into the handler, which calls it on this form; the handler
        // must therefore not outlive the form.
        botao->OnClick = [this, clique = p.clique](TObject* s) { (this->*clique)(s); };
        CampoDaPesquisa(botao)->OnKeyDown = [this, tecla = p.tecla](TObject* s, Word& key, TShiftState e) { (this->*tecla)(s, key, e); };
    }
}
