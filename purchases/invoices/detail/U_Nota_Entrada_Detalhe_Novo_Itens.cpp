// The items' data set of the detail window: how its amounts are shown, what a new item starts
// with, and the IPI situation an item put into edit takes by default.
#include "platform/core/Exceptions.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "purchases/invoices/U_Nota_Entrada_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchases/invoices/detail/U_Nota_Entrada_Detalhe_Novo_p.h"
#include "purchases/items/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

namespace {
// The company's country, from the configuration row the browser keeps.
double PaisEmpresa()
{
    // Without the browser window or the column the country is 0, which the callers treat like any
    // country other than 5860.
    if (!F_Nota_Entrada_Novo) return 0;
    const TField* f = F_Nota_Entrada_Novo->Q_ConfigNorva.FindField(QStringLiteral("CODIGO_PAIS_EMPRESA"));
    return f ? NumeroOuZero(f->Value()) : 0;
}

// The list only refers to its strings and doesn't own them. That holds for the constant table
// below, which lives as long as the program; a copy of a temporary Formato would be left with a
// dangling list.
struct Formato {
    const char* formato;
    std::initializer_list<const char*> campos;
};

// Applied from top to bottom, so a field named twice would keep the lower format. A comma turns on
// the thousands separator: 1234.5 shows grouped under \",0.00\" and ungrouped under \"#0.00\".
const Formato kFormatos[] = {
    {"###,###,##0.00",
     {"VALOR_TOTAL", "VALOR_IPI", "VALOR_MERCADORIA", "IPI", "PERCENTUAL_DESCONTO", "PERCENTUAL_ACRESCIMO", "VALOR_DESCONTO", "VALOR_ACRESCIMO",
      "VALOR_BASE_DEPRECIACAO_BEM", "VALOR_DEPRECIACAO_ACUMULADA", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "VALOR_ICMS_NFE", "BASE_CALCULO_ICMS",
      "VALOR_FRETE", "VALOR_IPI_NFE", "BASE_CALCULO_IPI", "BASE_CALCULO_COFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE", "BASE_CALCULO_PIS",
      "BASE_CALCULO_ISS", "VALOR_ISS", "DESPESAS_ACESSORIAS", "DESPESAS_ADUANEIRAS", "IOF", "BASE_CALCULO_IMPORTACAO", "VALOR_IMPOSTO_IMPORTACAO",
      "BASE_CALCULO_ICMS_ST_RETIDO", "DESCONTO_NOTA", "VALOR_ICMS_ST_RETIDO", "IMPRIME_OBS_VALOR_ICMS", "IMPRIME_OBS_BASE_CALCULO_ICMS",
      "DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO", "DIFAL_VALOR_ICMS_DESTINO", "DIFAL_VALOR_COMBATE_POBREZA", "BASE_DIFERENCIAL_ALIQUOTA",
      "DIFERENCIAL_ALIQUOTA", "VALOR_DESONERACAO", "VALOR_ICMS_DESTACADO_NFE", "VALOR_DIFERENCIAL_ALIQUOTA"}},
    {"###,###,##0.0000", {"QUANTIDADE_CONVERSAO", "REDUCAO_ICMS", "ICMS", "ALIQUOTA_REDUCAO_ICMS_ST"}},
    {",0.0000", {"QUANTIDADE_UND", "ICMS_DIFERIDO", "ADREMICMSRETEN", "ADREMICMSRET", "PERCENTUAL_DESTINO"}},
    {"###,##0.0000000", {"VALOR_UNITARIO"}},
    {",0.0000000", {"VALOR_UNITARIO_ITEM"}},
    {"###,##0.000000", {"CUSTO_MEDIO"}},
    {",0.00",
     {"PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM", "TAXA_DEPRECIACAO_BEM", "VALOR_ORIGINAL_CIAP_BEM", "QBCMONORETEN", "VICMSMONORETEN", "QBCMONORET",
      "VICMSMONORET"}},
    {",0.000", {"VALOR_BASE_CIAP_BEM"}},
    {"#0.00",
     {"ALIQUOTA_ICMS_ST", "CREDITO_PRESUMIDO_PIS_COFINS", "ALIQUOTA_ICMS_INTERNO", "ALIQUOTA_ISS", "ALIQUOTA_ICMS_ST_RETIDO", "ALIQUOTA_RED_ICMS_ST_RETIDO",
      "IMPRIME_OBS_ALIQUOTA_ICMS", "IMPRIME_OBS_ALIQUOTA_REDUCAO", "IMPORT_VALOR_ADICIONAL_RENOV", "DIFAL_ALIQUOTA_ICMS_DESTINO", "DIFAL_PERCENTUAL_PARTILHA",
      "DIFAL_ALIQUOTA_REDUCAO_DESTINO", "DIFAL_ALIQUOTA_INTERESTADUAL", "DIFAL_PERCENTUAL_POBREZA", "ALIQUOTA_DESONERACAO", "ALIQUOTA_ESTADO_ORIGEM"}},
    {"#0.0000", {"ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS"}},
};

// What a new item starts at 0.
const char* const kZeradosNovoItem[] = {
    "VALOR_UNITARIO_ITEM", "PERCENTUAL_DESCONTO_ITEM", "VALOR_DESCONTO_ITEM", "VALOR_MERCADORIA", "APLICACAO_DIRETA", "VALOR_BASE_DEPRECIACAO_BEM",
    "VIDA_UTIL_BEM", "TAXA_DEPRECIACAO_BEM", "VALOR_DEPRECIACAO_ACUMULADA", "VALOR_BASE_CIAP_BEM", "VALOR_ORIGINAL_CIAP_BEM", "GERAR_CIAP_BEM",
    "CREDITA_ICMS_ST", "BASE_CALCULO_ICMS_ST", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST", "VALOR_ICMS_ST", "DESPESAS_ACESSORIAS",
    "TRIBUTACAO_ALTERADA_MANUAL", "ALIQUOTA_PERCENTUAL_PIS", "ALIQUOTA_PERCENTUAL_COFINS", "CREDITO_PRESUMIDO_PIS_COFINS", "VALOR_PIS_NFE",
    "VALOR_COFINS_NFE", "BASE_CALCULO_PIS", "BASE_CALCULO_COFINS", "VALOR_ISS", "ALIQUOTA_ISS", "BASE_CALCULO_ISS", "BASE_CALCULO_IMPORTACAO",
    "VALOR_IMPOSTO_IMPORTACAO", "DESPESAS_ADUANEIRAS", "IOF", "DESTACA_IPI_BASE_CALCULO_ICMS", "DESCONTO_NOTA", "VALOR_ICMS_ST_RETIDO",
    "IMPRIME_OBS_LIVROS", "IMPORT_VALOR_ADICIONAL_RENOV", "NAO_CONSIDERA_DESCONTO", "LIBERADO_VALOR_ICMS_NFE1", "LIBERADO_VALOR_IPI_NFE1",
    "LIBERADO_VALOR_PIS_NFE1", "LIBERADO_VALOR_COFINS_NFE1", "LIBERADO_VALOR_ISS1", "LIBERA_RETENCAO_PRINCIPAL", "LIBERA_RETENCAO_ADICIONAL",
    "BASE_DIFERENCIAL_ALIQUOTA", "LIBERA_BASE_DIF_ALIQUOTA", "ICMS_DIFERIDO", "ALIQUOTA_DESONERACAO", "VALOR_DESONERACAO", "LIBERA_VALOR_DESONERACAO1",
    "VALOR_ICMS_DESTACADO_NFE", "ALIQUOTA_ESTADO_ORIGEM", "VALOR_DIFERENCIAL_ALIQUOTA", "QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN",
    "QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "PERCENTUAL_DESTINO"};
} // namespace

// The items grid's tax bands: bases, values and credits, then rates and reductions. The grid
// shows a field by its own format, so a band's format goes to the fields that have none of theirs.
const char* const kBandasValores[] = {
    "BASE_CALCULO_ICMS", "VALOR_ICMS_NFE", "VALOR_ICMS_ISENTAS", "VALOR_ICMS_OUTRAS", "BASE_CALCULO_ICMS_ST", "VALOR_ICMS_ST", "BASE_CALCULO_IPI",
    "VALOR_IPI_NFE", "VALOR_IPI_ISENTAS", "VALOR_IPI_OUTRAS", "DIFAL_BASE_ICMS_DESTINO", "DIFAL_VALOR_ICMS_INICIO", "DIFAL_VALOR_ICMS_DESTINO",
    "DIFAL_VALOR_COMBATE_POBREZA", "BASE_CALCULO_PIS", "BASE_PIS_MI", "BASE_PIS_NT", "BASE_PIS_EX", "BASE_CREDITO_PIS", "VALOR_CREDITO_PIS",
    "BASE_CALCULO_COFINS", "BASE_COFINS_MI", "BASE_COFINS_NT", "BASE_COFINS_EX", "BASE_CREDITO_COFINS", "VALOR_CREDITO_COFINS"};
// A field also named in kFormatos keeps that format: ALIQUOTA_ICMS_ST stays at two decimals
// although this band has four.
const char* const kBandasAliquotas[] = {"ICMS", "REDUCAO_ICMS", "ALIQUOTA_ICMS_ST", "ALIQUOTA_REDUCAO_ICMS_ST", "IPI", "DIFAL_ALIQUOTA_ICMS_DESTINO",
                                        "DIFAL_ALIQUOTA_REDUCAO_DESTINO", "DIFAL_ALIQUOTA_INTERESTADUAL", "ALIQUOTA_PERCENTUAL_PIS",
                                        "ALIQUOTA_PERCENTUAL_COFINS"};

// The order matters: the fields' own formats go in first, because the bands fill only what is
// still empty. Columns the read didn't bring are skipped, so the lists may name more than a given
// query returns.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterOpen(TDataSet*)
{
    for (const Formato& f : kFormatos)
        for (const char* c : f.campos)
            if (TField* campo = Q_Item_Entrada.FindField(QLatin1String(c))) campo->DisplayFormat(QLatin1String(f.formato));
    // The test for an empty format is what protects a field's own format. VALOR_ICMS_NFE keeps the
    // one from kFormatos, while VALOR_ICMS_ISENTAS, which isn't listed there, takes the band's.
    const auto banda = [this](const char* c, const QString& formato) {
        if (TField* campo = Q_Item_Entrada.FindField(QLatin1String(c)); campo && campo->DisplayFormat().isEmpty()) campo->DisplayFormat(formato);
    };
    // The part after the semicolon is the format of negative amounts, which puts the minus sign in
    // front.
    for (const char* c : kBandasValores) banda(c, QStringLiteral(",0.00;-,0.00"));
    for (const char* c : kBandasAliquotas) banda(c, QStringLiteral(",0.0000;-0.0000"));
    // Boxes of a product with a composition are counted in fractions.
    if (TField* caixas = Q_Item_Entrada.FindField(QStringLiteral("QUANTIDADE_CAIXA"))) {
        const TField* composicao = Q_Item_Entrada.FindField(QStringLiteral("POSSUI_COMPOSICAO"));
        // Decided once per opening, from the row that is current then, and applied to the whole
        // column. An empty set or a missing column gives whole numbers. A quantity of 2.4 shows
        // two decimals with a composition and as 2 without one.
        const bool fracao = composicao && !Q_Item_Entrada.IsEmpty() && NumeroOuZero(composicao->Value()) != 0;
        caixas->DisplayFormat(fracao ? QStringLiteral(",0.00") : QStringLiteral(",0"));
    }
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforeInsert(TDataSet*)
{
    vSelecao = false;
    // A new row has no earlier mark, so the one remembered from a previous edit must not linger.
    selecionadoAoEditar = Variant();
}
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaBeforeEdit(TDataSet*)
{
    vSelecao = false;
    // The mark is read before the edit begins, while the field still holds its value from before
    // the change. Without the column an empty Variant is kept.
    const TField* marca = Q_Item_Entrada.FindField(QStringLiteral("SELECIONADO"));
    selecionadoAoEditar = marca ? marca->Value() : Variant();
}

// The steps build on each other: category credits, keys and zeros come first, then the values
// carried over from the last item, then the fixed situations, which overwrite whatever the CFOP
// step may have put in PIS and COFINS. The item window may be absent, so each use of it is
// guarded; the fields are filled either way.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterInsert(TDataSet*)
{
    // These columns must be in the read, since FieldByName expects them to exist. A column that
    // may be missing goes through FindField instead, as CALCULAR_DEPRECIACAO does below.
    auto item = [this](const char* c) -> TField& { return Q_Item_Entrada.FieldByName(QLatin1String(c)); };
    // The material may be chosen.
    item("CODIGO_MATERIAL").ReadOnly(false);
    TF_Nota_Entrada_Detalhe_Item_Novo* janela = F_Nota_Entrada_Detalhe_Item_Novo;
    if (janela) {
        janela->b_fornecedor->Enabled(true);
        janela->DBEdit11->Enabled(true);
        janela->b_almoxarifado->Enabled(true);
    }
    // The category's credits.
    const Variant categoria = Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value();
    auto cat = Consulta(NotaEntradaDetalheSQL::CategoriaCredito(), {{"SEQUENCIAL_CATEGORIA_ENTRADA", categoria}});
    // A category that isn't found credits ICMS and not IPI. One that is found has its two flags
    // copied as they are.
    if (cat->IsEmpty()) {
        item("CREDITA_ICMS").AsFloat(1);
        item("CREDITA_IPI").AsFloat(0);
    } else {
        item("CREDITA_ICMS").Value(cat->FieldByName(QStringLiteral("CREDITA_ICMS")).Value());
        item("CREDITA_IPI").Value(cat->FieldByName(QStringLiteral("CREDITA_IPI")).Value());
    }
    // No PIS/COFINS credit yet; the item's keys.
    item("CREDITA_PIS").AsFloat(0);
    item("CREDITA_COFINS").AsFloat(0);
    item("SEQUENCIAL_NOTA_ENTRADA").Value(Chave());
    // The number is drawn at insertion, so the item has its own key before it is posted.
    item("SEQUENCIAL_ITEM_ENTRADA").AsFloat(ProximoSequencial(QStringLiteral("norva_mat.sq_item_entrada")));
    // The values start at 0; the asset's depreciation flag comes with the asset columns of the read.
    for (const char* c : kZeradosNovoItem) item(c).AsFloat(0);
    // Set to 1 only where the read has the column; it isn't among the zeroed fields, so the loop
    // above doesn't touch it.
    if (TField* f = Q_Item_Entrada.FindField(QStringLiteral("CALCULAR_DEPRECIACAO"))) f->AsFloat(1);
    item("TPVIA_TRANSPORTE_INTERMEDIARIO").AsFloat(1);
    item("IMPORT_TIPO_INTERMEDIADOR").AsFloat(1);
    item("MOTREDADREM").AsFloat(9);
    // The category's DIFAL credit.
    item("CREDITA_DIFERENCIAL_ALIQUOTA")
        .AsFloat(NumeroOuZero(BuscaValor(QStringLiteral("NORVA_MAT.CATEGORIA_NOTA_ENTRADA"), QStringLiteral("CREDITA_DIFERENCIAL_ALIQUOTA"),
                                     QStringLiteral("SEQUENCIAL_CATEGORIA_ENTRADA"), QString(), categoria)));
    // An abroad invoice's IPI situation.
    const double pais = PaisEmpresa();
    const double paisNota = NumeroOuZero(Campo("CODIGO_PAIS").Value());
    // Together with the later test for 5860, this leaves the situation unset here only when the
    // invoice's country is 55 and the company's isn't 5860. An invoice country of 10 with a
    // company country of 0 gives 003 at this point; 55 with 5860 gets it further down.
    if (paisNota != 55 && pais != 5860) item("SITUACAO_TRIBUTARIA_IPI").AsString(QStringLiteral("003"));
    // An import's declaration kind.
    if (NumeroOuZero(Campo("IMPORTACAO").Value()) == 1) item("TIPO_DI").AsFloat(0);
    // The last item's CFOP and situations.
    auto ultimo = Consulta(NotaEntradaDetalheSQL::UltimoItem(), {{"SEQUENCIAL_NOTA_ENTRADA", Chave()}});
    // The first item of an invoice has nothing to copy. For later ones the CFOP and the situation
    // are carried over separately, each only when filled, so a blank in the last item doesn't
    // erase anything.
    if (!ultimo->IsEmpty()) {
        const Variant cfop = ultimo->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).Value();
        const Variant cst = ultimo->FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).Value();
        if (!cfop.IsNullOrEmpty()) {
            item("CODIGO_NATUREZA_OPERACAO").Value(cfop);
            // The item window takes the CFOP as typed; a CFOP it now refuses was told to the
            // user, and the new item is still there to take another.
            if (janela) try {
                    // Setting the field from code doesn't make the user leave the edit, so its
                    // exit handler is called directly, after the value is in place. Only EAbort is
                    // absorbed; another exception would leave this method before the remaining
                    // defaults are set.
                    janela->DBEdit18Exit(janela->DBEdit18);
                } catch (const EAbort&) {
                }
        }
        // Written after the CFOP's exit handler, so the last item's situation prevails over one
        // the handler may have chosen.
        if (!cst.IsNullOrEmpty()) item("CODIGO_SITUACAO_TRIBUTARIA").Value(cst);
    }
    // The default PIS/COFINS and IPI situations.
    item("SITUACAO_TRIBUTARIA_PIS").AsString(QStringLiteral("70"));
    item("SITUACAO_TRIBUTARIA_COFINS").AsString(QStringLiteral("70"));
    // Covers the company country that the earlier test left out, and it overwrites any IPI
    // situation set so far.
    if (pais == 5860) item("SITUACAO_TRIBUTARIA_IPI").AsString(QStringLiteral("003"));
    item("PREV_POSSUI_CONTRIBUICAO").AsFloat(0);
    // The product is typed in the item window.
    if (janela) {
        janela->DBEdit1->ReadOnly(false);
        janela->DBEdit1->Enabled(true);
        janela->DBEdit1->Color(clWindow);
        janela->b_fornecedor->Enabled(true);
        // The intermediary of an import on behalf of a third party or by order.
        const int tipo = janela->rgTipoIntermediador->ItemIndex();
        for (TControl* c : std::initializer_list<TControl*>{janela->lbIntermediador, janela->DBIntermediador, janela->b_Intermediador,
                                                           janela->DBTxtIntermediador})
            c->Visible(tipo == 1 || tipo == 2);
    }
}

// Fills only a blank, so a situation already chosen survives the edit. It works after the edit has
// begun because a field can be assigned only then. Unlike a new item, one of a company in country
// 5860 is left as it is: invoice country 10 and company country 0 turn a blank into 003, while 10
// and 5860 leave it blank.
void TF_Nota_Entrada_Detalhe_Novo::Q_Item_EntradaAfterEdit(TDataSet*)
{
    TField& ipi = Q_Item_Entrada.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI"));
    if (NumeroOuZero(Campo("CODIGO_PAIS").Value()) != 55 && PaisEmpresa() != 5860 && ipi.AsString().isEmpty()) ipi.AsString(QStringLiteral("003"));
}
