// The Parvelo form: 100 lines of 165 columns, one job per invoice. Its transport block
// names the load list's driver instead of the carrier, it prints the invoice's ICMS-ST
// base and value, and it has neither an ICMS summary nor an NCM list.
#include "printing/outgoing/EdicaoNotaSaida.h"
#include "printing/outgoing/ImpressaoNotaSaida.h"
#include "shell/routines/U_NORVA_BD.h"

namespace {

constexpr int kLimiteItensParvelo = 20;

// The driver of the invoice's load list: name and tax number, when the list has one.
void MotoristaParvelo(TEdicaoNotaSaida& e)
{
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_Motorista"));
    for (const char* s : {" SELECT /*PRG#8163*/ R.SEQUENCIAL_ROMANEIO, ",
                          "        R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA, E.CPF_CNPJ, E.TIPO_ENTIDADE ",
                          "   FROM NORVA_VEN.ROMANEIO R, ",
                          "        NORVA_RH.FUNCIONARIO F,",
                          "        NORVA_VEN.ENTIDADE E",
                          "  WHERE R.CODIGO_MOTORISTA     = F.CODIGO_FUNCIONARIO ",
                          "    AND R.SEQUENCIAL_ROMANEIO  = :SEQUENCIAL_ROMANEIO ",
                          "    AND F.ID_ENTIDADE  = E.ID_ENTIDADE "})
        q.SQL.Add(QString::fromLatin1(s));
    q.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat(e.Valor("SEQUENCIAL_ROMANEIO"));
    q.Open();
    if (!q.IsEmpty()) {
        e.Imp(67, 12, q.FieldByName(QStringLiteral("NOME_MOTORISTA")).AsString());
        e.Imp(67, 133, TEdicaoNotaSaida::DocumentoPessoa(q.FieldByName(QStringLiteral("CPF_CNPJ")).AsString(),
                                                         q.FieldByName(QStringLiteral("TIPO_ENTIDADE")).AsString(), false));
    }
    e.Imp(67, 99, e.Texto("tipo_frete"));
    e.ImpF(67, 104, e.Texto("PLACA_VEICULO"), comp12);
}

} // namespace

void ImpressaoNotaSaidaParvelo(TF_Nota_Faturada*& tela)
{
    TEdicaoNotaSaida e(tela, TRotinasTextoNotaSaida{133, 20, 20});
    e.Pagina({100, 165, Oito, S20cpp, true});

    TLayoutParcelas parcelas{.linhaNumero = 25, .deslocVencimento = 2, .deslocValor = 3};
    TLayoutItens itens{.primeiraLinha = 34, .codigo = 10, .unidade = 98, .unitario = 115, .total = 143,
        .aliquota = 156};
    TLayoutTotais totais{.linha1 = 60, .linha2 = 63, .valoresSubstituicao = true};
    TLayoutVolumes volumes{.quantidade = {72, 15}, .especie = {72, 45}, .bruto = {72, 125}, .liquido = {72, 145}};
    TLayoutAreaInferior inferior;
    inferior.linhaCabecalhoPauta = 79;

    e.ExecutaUmTrabalhoPorNota([&] {
        e.NumeroFormulario({7, 106}, expandido);
        e.NaturezaOperacao({13, 12}, 40, {13, 58});
        e.Destinatario({.nome = {17, 12}, .documento = {17, 110}, .emissao = {17, 149}, .endereco = {19, 12},
            .bairro = {19, 86}, .cep = {19, 120}, .saida = {19, 149}, .cidade = {22, 12}, .fone = {22, 66},
            .uf = {22, 97}, .inscricao = {22, 104}});
        e.RenumeraEConfereLimite(kLimiteItensParvelo);
        e.ImprimeParcelas(parcelas);
        e.AreaItens(itens);
        e.Observacoes();
        e.AbreParametrosEFrete();
        e.TotaisImpostos(totais);
        MotoristaParvelo(e);
        e.Volumes(volumes);
        e.Imp(76, 10, QStringLiteral("Pedido No. - ") + e.Texto("Numero_Pedido"));
        if (e.SuframaValido())
            e.Imp(76, 12, QStringLiteral("CADASTRO SUFRAMA Nº ") + e.Texto("SUFRAMA"));
        else
            e.AreaInferior(inferior); // the fiscal price list only: no ICMS summary here
        e.AtualizaNotaC();
    });
}
