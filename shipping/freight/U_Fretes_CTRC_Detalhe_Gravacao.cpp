// The checks before a freight bill is posted, in their order: each failure names its
// field, shows the page that holds it and aborts the post.
#include "shipping/freight/U_Fretes_CTRC.h"
#include "shipping/freight/U_Fretes_CTRC_Colunas.h"
#include "shipping/freight/U_Fretes_CTRC_Detalhe.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Editors.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {
// One required column of Q_Fretes, with the text and the control handed to Recusa when it is
// missing. The strings are held as bare pointers, so they have to outlive the check; the literals
// used below do.
struct Exigencia {
    const char* campo;
    const char* mensagem;
    TWinControl* controle;
    // With true, an id of 0 is refused like an empty one; with false, 0 is an accepted value and
    // only null or blank text fails.
    bool zeroFalta; // 0 counts as missing as well as null
};

bool Falta(const TDataSet& d, const Exigencia& e)
{
    const TField& f = d.FieldByName(QString::fromUtf8(e.campo));
    // Text made only of spaces trims to empty and counts as missing too.
    if (f.IsNull() || f.AsString().trimmed().isEmpty()) return true;
    // The numeric reading happens only when zeroFalta asks for it, so dates such as DATA_EMISSAO
    // are never converted to a number.
    return e.zeroFalta && f.AsFloat() == 0;
}
} // namespace

// Recusa does not return, so the first failure ends the run and each step can rely on the ones
// before it. The steps also write to the record being saved, and nothing here takes those values
// back when a later check refuses the post.
void TF_Fretes_CTRC_Detalhe::ValidaGravacao()
{
    TQuery& f = fretes_.Q_Fretes;
    // Checks the entries in list order and stops at the first one missing, so the order of a list
    // decides which message the user sees.
    auto exige = [&](std::initializer_list<Exigencia> lista) {
        for (const Exigencia& e : lista)
            if (Falta(f, e)) Recusa(QString::fromUtf8(e.mensagem), e.controle, mtInformation);
    };
    // 1 and 2: the return date follows the issue date; number and date.
    if (f.FieldByName(QStringLiteral("DATA_RETORNO")).IsNull())
        f.FieldValues(QStringLiteral("DATA_RETORNO"), f.FieldValues(QStringLiteral("DATA_EMISSAO")));
    // If the issue date is null, the return date has just received that null as well, and the
    // second entry stops the post here.
    exige({{"NUMERO_CTRC", "É necessário Informar o número CTRC!", ed_Numero, false},
           {"DATA_EMISSAO", "É necessário Informar a data de Emissão!", ed_Emissao, false}});
    // 3: what the CT-e needs.
    const bool cte = fretes_.ParametroEmpresa("UTILIZA_CTE") == 1;
    if (cte) {
        // An id of 0 passes this list, but step 5 refuses it for the cities, the parties and the
        // CFOP. A TOTAL_FATURA of 0 is accepted.
        exige({{"ID_CIDADE_COLETA", "É necessário Informar o Local de Coleta!", ed_CidadeColeta, false},
               {"TOTAL_FATURA", "É necessário Informar o Valor da Fatura!", ed_TotalFatura, false},
               {"ID_CIDADE_ENTREGA", "É necessário Informar o Local da Entrega!", ed_CidadeEntrega, false},
               {"ID_ENTIDADE_REMETENTE", "É necessário Informar dados do Remetente!", ed_Remetente, false},
               {"ID_ENTIDADE_DESTINATARIO", "É necessário Informar dados do Destinatário!", ed_Destinatario, false},
               {"SITUACAO_TRIBUTACAO_ICMS", "É necessário Informar a Situação Tributária do ICMS!", ed_SituacaoTributaria, false}});
        // The list above has already ensured that the code is filled. The row opened here serves
        // both the reduction check and the existence check further down.
        ReabreConsulta(Q_SituacaoTributaria, {{"codigo", f.FieldValues(QStringLiteral("SITUACAO_TRIBUTACAO_ICMS"))}});
        // A reduction type other than 0 demands a rate: type 1 with rate 0 is refused, type 0 with
        // rate 0 goes on.
        if (NumeroCampo(Q_SituacaoTributaria, QStringLiteral("CODIGO_TIPO_REDUCAO")) != 0 && Campo("ALIQUOTA_REDUCAO") == 0)
            Recusa(QStringLiteral("É necessário informar o campo Alíquota de Redução!"), ed_AliquotaReducao, mtInformation);
        exige({{"CODIGO_NATUREZA_OPERACAO", "É necessário Informar o CFOP.", ed_CFOP, false},
               {"QUEMPAGA", "É necessário Informar o campo Quem Paga do Frete!", rg_QuemPaga, false},
               {"CODIGO_VEICULO", "É necessário Informar o campo Código Veículo!", ed_Veiculo, false}});
        if (Q_SituacaoTributaria.IsEmpty()) Recusa(QStringLiteral("Situação Tributária ICMS inexistente !"), ed_SituacaoTributaria, mtError);
    }
    // 4: what every save writes.
    f.FieldValues(QStringLiteral("OBSERVACAO"), Variant(TextoDe("OBSERVACAO").toUpper()));
    f.FieldValues(QStringLiteral("CODIGO_EMPRESA"), Variant(fretes_.EmpresaEscolhida()));
    // A new bill skips both marks; only a change to an existing one records the user and sets
    // ALTERADO.
    if (f.State() != dsInsert) {
        f.FieldValues(QStringLiteral("USUARIO_ALTERACAO"), Variant(UsuarioAtual()));
        f.FieldValues(QStringLiteral("ALTERADO"), Variant(1));
    }
    // 5: the references every bill needs.
    exige({{"ID_ENTIDADE_REMETENTE", "O campo Entidade do Remetente não foi informado!", ed_Remetente, true},
           {"ID_ENTIDADE_DESTINATARIO", "O campo Entidade do Destinatário não foi informado!", ed_Destinatario, true},
           {"ID_NATUREZA_CARGA", "O campo Natureza Carga não foi informado!", ed_NaturezaCarga, true},
           {"ID_CIDADE_COLETA", "O campo Local de Coleta não foi informado!", ed_CidadeColeta, true},
           {"ID_CIDADE_ENTREGA", "O campo Local de Entrega não foi informado!", ed_CidadeEntrega, true},
           {"CODIGO_NATUREZA_OPERACAO", "O campo CFOP não foi informado!", ed_CFOP, true}});
    // 6: an outgoing nature of operation.
    ReabreConsulta(Q_NaturezaOperacao, {{"codigo", Variant(Campo("CODIGO_NATUREZA_OPERACAO"))}});
    if (Q_NaturezaOperacao.IsEmpty()) Recusa(QStringLiteral("Natureza de Operação inexistente !"), ed_CFOP, mtError);
    // 7: the carrier trip of the same plate and driver.
    if (!f.FieldByName(QStringLiteral("ID_VIAGEM_TRANSPORTADORA")).IsNull()) {
        ReabreConsulta(Q_Viagem, {{"viagem", f.FieldValues(QStringLiteral("ID_VIAGEM_TRANSPORTADORA"))},
                                            {"motorista", f.FieldValues(QStringLiteral("CODIGO_MOTORISTA"))},
                                            {"placa", f.FieldValues(QStringLiteral("PLACA"))}});
        // A mismatch is only a warning: Yes carries on with step 8, and any other answer stops the
        // post. Recusa gets an empty text because the question has already been shown.
        if (Q_Viagem.IsEmpty() &&
            MessageDlg(QStringLiteral("Esta viagem não possui a mesma placa e motorista informados no CTRC. Deseja Continuar? "), mtConfirmation,
                       mbYesNo, 0) != mrYes)
            Recusa(QString(), ed_Viagem, -1);
    }
    // 8: the RNTRC of the vehicle for a CT-e.
    if (cte && !f.FieldByName(QStringLiteral("CODIGO_VEICULO")).IsNull()) {
        ReabreConsulta(Q_Equipamento, {{"codigo", f.FieldValues(QStringLiteral("CODIGO_VEICULO"))}});
        // Refuses only a vehicle whose row was found with a null RNTRC.
        if (!Q_Equipamento.IsEmpty() && Q_Equipamento.FieldByName(QStringLiteral("RNTRC")).IsNull())
            Recusa(QStringLiteral("É necessário cadastrar Registro Nacional de Transportadores(RNTRC) no cadastro de Bens!"), ed_Veiculo, mtError);
    }
    // 9: the carried invoice the Sintegra file needs.
    ReabreConsulta(Q_CategoriaFrete, {{"codigo_empresa", Variant(fretes_.EmpresaEscolhida())}});
    // One missing item is enough to set this, but a total of 0 counts as filled because only null
    // is tested.
    const bool faltaNota = TextoDe("SERIE_NF_TRANSPORTADA").isEmpty() ||
                           f.FieldByName(QStringLiteral("EMISSAO_NF_TRANSPORTADA")).IsNull() ||
                           f.FieldByName(QStringLiteral("TOTAL_NF_TRANSPORTADA")).IsNull() ||
                           f.FieldByName(QStringLiteral("MODELO_NF_TRANSPORTADA")).IsNull();
    // The question appears only when REGISTRO_70 is 1 and something is missing. Refusing it calls
    // Abort directly, as no single field is to blame.
    if (NumeroCampo(Q_CategoriaFrete, QStringLiteral("REGISTRO_70")) == 1 && faltaNota &&
        MessageDlg(QStringLiteral("A Categoria de pedido dos parâmetros de venda referente a saídas de fretes está parametrizada para gerar o "
                                  "arquivo 70 do Sintegra,e está faltando informar alguns campos referente a nota fiscal transportada, essas "
                                  "informações são necessárias para geração do Sintegra. Deseja Continuar? "),
                   mtConfirmation, mbYesNo, 0) != mrYes)
        Abort();
}
