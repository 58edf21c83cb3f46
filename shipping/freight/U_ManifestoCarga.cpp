/*
 * Shows one company's load manifests in a grid, filtered by situation, and writes the printed
 * manifest form. The constructor prepares the queries and the update statements, builds the screen
 * from its embedded description and wires the events. A change of company or situation box then
 * goes through AbreManifestos, which reopens the list. A new manifest starts in B_NovoClick, which
 * passes the query to the editor; the new-record event supplies the key and the before-post event
 * stamps situation, company and user. Printing is separate from the form: ImprimeManifestos walks
 * a dataset it is given and places text by line and column on a printer the caller has set up.
 */
#include "shipping/freight/U_ManifestoCarga.h"
#include "shipping/freight/U_Fretes_CTRC.h"
#include "shipping/freight/U_ManifestoCargaDetalhe.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/FormReader.h"
#include "platform/ui/StdCtrls.h"
#include "shell/routines/Rotinas.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <memory>

TFormSlot<TF_ManifestoCarga> F_ManifestoCarga;

namespace {
// The included file has to consist of string literals, since it completes this initializer;
// TFormBuilder parses the text at run time.
const char* const kDescricaoManifestoCarga =
#include "shipping/freight/U_ManifestoCarga.dfm.inc"
    ;

// Replaces the whole statement, adding each array entry as its own SQL line, so entries need no
// trailing space to keep words apart.
void LinhasManifesto(TQuery& q, const char* nome, std::initializer_list<const char*> linhas)
{
    q.Name(QString::fromUtf8(nome));
    q.SQL.Clear();
    for (const char* l : linhas) q.SQL.Add(QString::fromUtf8(l));
}
} // namespace

TF_ManifestoCarga::TF_ManifestoCarga(TComponent* owner) : TF_EntryGrid2(owner)
{
    Name(QStringLiteral("F_ManifestoCarga"));
    // The manifests with their bill's number, value and parties, all outer-joined: a
    // manifest whose bill is not known yet is still listed.
    LinhasManifesto(Q_ManifestoCarga, "Q_ManifestoCarga", {
        "SELECT M.*, F.NUMERO_CTRC, F.VALOR_TOTAL, ER.NOME REMETENTE, ED.NOME DESTINATARIO",
        "  FROM NORVA_PEC.MANIFESTO_CARGA M",
        "  LEFT JOIN NORVA_PEC.FRETE_CTRC F ON F.ID_FRETE_CTRC = M.ID_FRETE_CTRC",
        "  LEFT JOIN NORVA_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE",
        "  LEFT JOIN NORVA_VEN.ENTIDADE ED ON ED.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO",
        " WHERE M.CODIGO_EMPRESA = :CODIGO_EMPRESA",
        "   AND M.SITUACAO IN (:Geradas,:Impressos,:Cancelados)",
        " ORDER BY M.NUMERO_MANIFESTO"});
    // Posted changes stay in memory until they are applied through Upd_ManifestoCarga. Its
    // statements name MANIFESTO_CARGA alone, so the joined bill number, value and party names can
    // be shown or filled in but are not stored by it.
    Q_ManifestoCarga.CachedUpdates(true);
    Upd_ManifestoCarga.Name(QStringLiteral("Upd_ManifestoCarga"));
    // TRUNC drops the time of day from the issue date and UPPER stores the observation in
    // capitals, whatever was typed; the update below does the same.
    Upd_ManifestoCarga.InsertSQL.Text(QStringLiteral(
        "INSERT INTO NORVA_PEC.MANIFESTO_CARGA (ID_MANIFESTO_CARGA, NUMERO_MANIFESTO, DATA_EMISSAO, SITUACAO, USUARIO_EMISSAO,\n"
        "  USUARIO_CANCELAMENTO, DATA_CANCELAMENTO, MOTIVO_CANCELAMENTO, USUARIO_REEMISSAO, OBSERVACAO, ID_FRETE_CTRC, CODIGO_EMPRESA)\n"
        "VALUES (:ID_MANIFESTO_CARGA, :NUMERO_MANIFESTO, TRUNC(:DATA_EMISSAO), :SITUACAO, :USUARIO_EMISSAO,\n"
        "  :USUARIO_CANCELAMENTO, :DATA_CANCELAMENTO, :MOTIVO_CANCELAMENTO, :USUARIO_REEMISSAO, UPPER(:OBSERVACAO), :ID_FRETE_CTRC,\n"
        "  :CODIGO_EMPRESA)"));
    // The row is found by the key it had when read (OLD_), so the statement still hits it if the
    // key itself was edited.
    Upd_ManifestoCarga.ModifySQL.Text(QStringLiteral(
        "UPDATE NORVA_PEC.MANIFESTO_CARGA SET ID_MANIFESTO_CARGA = :ID_MANIFESTO_CARGA, NUMERO_MANIFESTO = :NUMERO_MANIFESTO,\n"
        "  DATA_EMISSAO = TRUNC(:DATA_EMISSAO), SITUACAO = :SITUACAO, USUARIO_EMISSAO = :USUARIO_EMISSAO,\n"
        "  USUARIO_CANCELAMENTO = :USUARIO_CANCELAMENTO, DATA_CANCELAMENTO = :DATA_CANCELAMENTO,\n"
        "  MOTIVO_CANCELAMENTO = :MOTIVO_CANCELAMENTO, USUARIO_REEMISSAO = :USUARIO_REEMISSAO, OBSERVACAO = UPPER(:OBSERVACAO),\n"
        "  ID_FRETE_CTRC = :ID_FRETE_CTRC, CODIGO_EMPRESA = :CODIGO_EMPRESA\n"
        " WHERE ID_MANIFESTO_CARGA = :OLD_ID_MANIFESTO_CARGA"));
    Upd_ManifestoCarga.DeleteSQL.Text(QStringLiteral("DELETE FROM NORVA_PEC.MANIFESTO_CARGA WHERE ID_MANIFESTO_CARGA = :OLD_ID_MANIFESTO_CARGA"));
    Q_ManifestoCarga.UpdateObject(&Upd_ManifestoCarga);
    // Lists the companies for which PERMISSAO_EMPRESA returns 1. ORDER BY 2 sorts on the built
    // label, which starts with the code padded to two digits, so 5 comes before 12.
    LinhasManifesto(Q_Empresa, "Q_Empresa", {
        "SELECT EMPRESA.CODIGO_EMPRESA, '('||to_char(codigo_empresa,'09')||') '||razao_social RAZAO_SOCIAL, EMPRESA.CIDADE",
        "  FROM NORVA_FIS.EMPRESA EMPRESA",
        " WHERE NORVA.PERMISSAO_EMPRESA(EMPRESA.CODIGO_EMPRESA)=1",
        " ORDER BY 2"});
    DS_ManifestoCarga = NovaFonteNomeada(this, QStringLiteral("DS_ManifestoCarga"), &Q_ManifestoCarga);
    DS_Empresa = NovaFonteNomeada(this, QStringLiteral("DS_Empresa"), &Q_Empresa);
    // The builder fills the bound pointers, which are null until here; everything below that uses
    // the combo, the boxes or the grid depends on this having run.
    TFormBuilder(*this, QString::fromUtf8(kDescricaoManifestoCarga), QStringLiteral("shipping/freight/U_ManifestoCarga.dfm"))
        .BIND_MEMBER(DBLookupComboBox1)
        .BIND_MEMBER(cbGeradas)
        .BIND_MEMBER(cbImpressos)
        .BIND_MEMBER(cbCancelados)
        .BIND_MEMBER(DBGrid1);
    DBLookupComboBox1->ListSource(DS_Empresa);
    DBLookupComboBox1->KeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->ListField(QStringLiteral("RAZAO_SOCIAL"));
    MainTable = &Q_ManifestoCarga;
    Grid = DBGrid1;
    for (TCheckBox* c : {cbGeradas, cbImpressos, cbCancelados}) c->OnClick = [this](TObject*) { AbreManifestos(); };
    DBLookupComboBox1->OnCloseUp = [this](TObject*) { AbreManifestos(); };
    Q_ManifestoCarga.OnNewRecord = [this](TDataSet*) { Q_ManifestoCargaNewRecord(); };
    Q_ManifestoCarga.BeforePost = [this](TDataSet*) { Q_ManifestoCargaBeforePost(); };
    // The format is set after every open because AbreManifestos closes and reopens the query. A
    // result without VALOR_TOTAL is left alone.
    Q_ManifestoCarga.AfterOpen = [this](TDataSet*) {
        if (TField* f = Q_ManifestoCarga.FindField(QStringLiteral("VALOR_TOTAL"))) f->DisplayFormat(QStringLiteral(",0.00"));
    };
    // Comes last, so whatever it triggers finds the queries, controls and events already
    // connected.
    DoCreate();
}

// Called from this destructor, while the queries and other members still exist; they are destroyed
// once the body ends.
TF_ManifestoCarga::~TF_ManifestoCarga() { BeforeDestruction(); }

// Returns 0 when no company is picked, and both the list's filter and the stamp on a new manifest
// use that value.
double TF_ManifestoCarga::EmpresaEscolhida() const
{
    const Variant v = DBLookupComboBox1->KeyValue();
    return v.IsNullOrEmpty() ? 0 : v.ToDouble();
}

void TF_ManifestoCarga::AbreManifestos()
{
    // The query is closed first so that the new parameter values take effect at the Open below.
    Q_ManifestoCarga.Close();
    // A ticked box passes its letter and an unticked one passes empty text, so the statement keeps
    // its three situation parameters whatever the user ticks.
    auto situacao = [](const TCheckBox* c, const char* s) { return c->Checked() ? QString::fromLatin1(s) : QString(); };
    Q_ManifestoCarga.ParamByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat(EmpresaEscolhida());
    Q_ManifestoCarga.ParamByName(QStringLiteral("Geradas")).AsString(situacao(cbGeradas, "G"));
    Q_ManifestoCarga.ParamByName(QStringLiteral("Impressos")).AsString(situacao(cbImpressos, "I"));
    Q_ManifestoCarga.ParamByName(QStringLiteral("Cancelados")).AsString(situacao(cbCancelados, "C"));
    Q_ManifestoCarga.Open();
}

void TF_ManifestoCarga::B_NovoClick(TObject*)
{
    // The editor lives for this call alone: it is published in its global slot before NovoRegistro
    // runs and destroyed when the method returns.
    std::unique_ptr<TF_ManifestoCargaDetalhe> detalhe(new TF_ManifestoCargaDetalhe(this));
    F_ManifestoCargaDetalhe = detalhe.get();
    detalhe->NovoRegistro(Q_ManifestoCarga);
}

void TF_ManifestoCarga::Q_ManifestoCargaNewRecord()
{
    // The key is assigned as the insert begins, not at post, so Q_ManifestoCargaBeforePost finds
    // it filled in.
    Q_ManifestoCarga.FieldValues(QStringLiteral("ID_MANIFESTO_CARGA"), Variant(ProximoSequencial(QStringLiteral("NORVA_PEC.SQ_MANIFESTO_CARGA"))));
    // Without the flag, or with no freight browser open, the new record gets just its key.
    if (!frete || !F_Fretes_CTRC) return;
    // The browser's bill number fills "Frete CTRC"; the manifest takes the bill's key
    // only when the editor reads the bill (leaving that field, or loading the invoices).
    Q_ManifestoCarga.FieldValues(QStringLiteral("NUMERO_CTRC"), F_Fretes_CTRC->Q_Fretes.FieldValues(QStringLiteral("NUMERO_CTRC")));
}

void TF_ManifestoCarga::Q_ManifestoCargaBeforePost()
{
    // Edits of an existing manifest leave here, keeping their situation, company and issuing user.
    // For an insert the values below replace anything already in those fields.
    if (Q_ManifestoCarga.State() != dsInsert || Q_ManifestoCarga.FieldByName(QStringLiteral("ID_MANIFESTO_CARGA")).IsNull()) return;
    Q_ManifestoCarga.FieldValues(QStringLiteral("SITUACAO"), Variant(QStringLiteral("G")));
    Q_ManifestoCarga.FieldValues(QStringLiteral("CODIGO_EMPRESA"), Variant(EmpresaEscolhida()));
    Q_ManifestoCarga.FieldValues(QStringLiteral("USUARIO_EMISSAO"), Variant(UsuarioAtual()));
}

// ---------------------------------------------------------------- the printed form

namespace ManifestoCarga {

namespace {
const TFonte k12{comp12};
const TFonte k17{comp17};

// Computed once per print run, so the heads and feet of all pages carry the same date.
struct TDataManifesto {
    QString dia, mes, ano;
};
TDataManifesto DataDoFormulario(TDateTime hoje)
{
    const DataHoraDecomposta d = DecompoeDataHora(hoje);
    return {FormatDateTime(QStringLiteral("dd"), hoje), NomeMes(d.Mes).toUpper(), FormatDateTime(QStringLiteral("yyyy"), hoje)};
}

QString Txt(const TDataSet& d, const char* c) { return TextoCampo(d, QString::fromLatin1(c)).trimmed(); }

// Reads the current row, so the dataset must stand on one: the plate, city and number are those of
// the page's first row.
void Cabecalho(TRDprint& rd, const TDataSet& r, const TDataManifesto& data)
{
    rd.Imp(0, 1, QStringLiteral(" "));
    rd.ImpF(1, 1, QStringLiteral(" "), k12);
    rd.ImpF(3, 60, QStringLiteral("PLACA:"), k17);
    rd.ImpF(3, 68, Txt(r, "PLACA"), k17);
    rd.ImpF(4, 123, Txt(r, "CIDADE_EMPRESA"), k17);
    // Padded to six digits: manifest 123 prints as 000123.
    rd.ImpF(4, 151, FormatFloat(QStringLiteral("000000"), NumeroCampo(r, QStringLiteral("NUMERO_MANIFESTO"))), k12);
    rd.ImpF(5, 122, data.dia, k17);
    rd.ImpF(5, 125, QStringLiteral("DE"), k17);
    rd.ImpF(5, 128, data.mes, k17);
    rd.ImpF(5, 141, QStringLiteral("DE"), k17);
    rd.ImpF(5, 144, data.ano, k17);
}

void Linha(TRDprint& rd, const TDataSet& r, int linha)
{
    rd.ImpF(linha, 2, Txt(r, "NUMERO_CTRC"), k17);
    rd.ImpF(linha, 17, Txt(r, "SERIE_CONHECIMENTO"), k17);
    rd.ImpF(linha, 25, Txt(r, "NOTA_SAIDA"), k17);
    rd.ImpF(linha, 39, Txt(r, "SERIE_NOTA"), k17);
    // No thousands separator here, unlike the grid's format for the same value.
    rd.ImpD(linha, 58, FormatFloat(QStringLiteral("0.00"), NumeroCampo(r, QStringLiteral("VALOR_TOTAL"))), k17);
    rd.ImpF(linha, 65, Txt(r, "EMPRESA"), k17);
    rd.ImpF(linha, 115, Txt(r, "CLIENTE"), k17);
}

// The foot sits on a fixed line however few rows the page has. Its city comes from the caller,
// while the head takes CIDADE_EMPRESA from the row.
void Rodape(TRDprint& rd, const QString& observacao, const QString& cidade, const TDataManifesto& data)
{
    rd.ImpF(kLinhaRodape, 2, observacao, k17);
    rd.ImpF(kLinhaRodape, 114, cidade, k17);
    rd.ImpF(kLinhaRodape, 131, QStringLiteral(" / "), k17);
    rd.ImpF(kLinhaRodape, 134, data.dia, k17);
    rd.ImpF(kLinhaRodape, 137, QStringLiteral("DE"), k17);
    rd.ImpF(kLinhaRodape, 140, data.mes, k17);
    rd.ImpF(kLinhaRodape, 150, QStringLiteral("DE"), k17);
    rd.ImpF(kLinhaRodape, 153, data.ano, k17);
}
} // namespace

// Sets properties and nothing more; neither this nor ImprimeManifestos opens or closes the
// printer.
void PreparaImpressora(TRDprint& rd)
{
    rd.TamanhoQteLinhas = 51;
    rd.TamanhoQteColunas = 170;
    rd.TamanhoQteLPP = Seis;
    rd.FonteTamanhoPadrao = S20cpp;
    rd.OpcoesPreview.Preview = true;
    rd.OpcoesPreview.BotaoImprimir = Invisivel;
    rd.PortaComunicacao = QStringLiteral("LPT1");
    rd.NumeroDeCopias = 1;
}

void ImprimeManifestos(TRDprint& rd, TDataSet& r, const QString& cidade, TDateTime hoje)
{
    const TDataManifesto data = DataDoFormulario(hoje);
    int linha = kPrimeiraLinha;
    bool cabecalho = true;
    QString observacao;
    for (r.First(); !r.Eof(); r.Next()) {
        if (cabecalho) Cabecalho(rd, r, data);
        cabecalho = false;
        // Kept outside the loop because the foot is also written after it; a page's foot shows the
        // observation of the last row printed on it.
        observacao = Txt(r, "OBSERVACAO");
        Linha(rd, r, linha++);
        // A full page closes with its foot; the next row, if any, starts the next page
        // under its own head (a full last page leaves the closing foot alone).
        if (linha > kUltimaLinha) {
            Rodape(rd, observacao, cidade, data);
            rd.Novapagina();
            linha = kPrimeiraLinha;
            cabecalho = true;
        }
    }
    // Runs even for an empty dataset, which gives a foot with no observation and no head.
    Rodape(rd, observacao, cidade, data);
}

} // namespace ManifestoCarga
