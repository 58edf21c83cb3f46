// The freight letters and fuelling orders of CT-e (see U_CartaFreteCTe.h).
#include "edoc/common/U_CartaFreteCTe.h"
#include "framework/dialogs/U_Preview.h"
#include "platform/core/ExceptionText.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/report/PPReport.h"
#include "platform/ui/Dialogs.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Negocio.h"
#include "shell/routines/U_NORVA_SQL.h"
#include "shell/routines/U_NORVA_Consulta.h"
#include <QtCore/QSet>

namespace {
// Both letter lists feed the report under this one name: MontaCartaFrete binds it to Q_CartaFrete,
// imprimirRelatorioCartaFrete binds it again to the list about to print, and the band's handlers
// read the current letter through it. They must all keep the same name, or the notices would be
// read from another source than the printed fields.
const QString kPipelineCartaFreteCTe = QStringLiteral("ppBDECartaFrete");

// The vehicles of the trip, one to four: brand (the asset's brand, else the first 30
// characters of the equipment's description), plate, plate city and plate state.
QStringList VeiculosCartaFreteCTe()
{
    QStringList l;
    for (int n = 1; n <= 4; ++n) {
        const QString a = QStringLiteral("EQ%1").arg(n);
        // The first vehicle's column in the trip has no number, the others do: n = 1 reads
        // V.CODIGO_VEICULO, n = 3 reads V.CODIGO_VEICULO3. The aliases EQ1 to EQ4 and the brand
        // and plate columns are numbered from 1 throughout, and MontaCartaFrete builds the same
        // names, such as NUMERO_PLACA1 and MARCA_VEICULO1, for its fields.
        const QString sufixo = n == 1 ? QString() : QString::number(n);
        // Every column ends in a comma because the caller puts these lines in the middle of its
        // select list. EQ1 to EQ4 are joined in the caller's FROM, so this text cannot run alone.
        l << QStringLiteral("       V.CODIGO_VEICULO%1,").arg(sufixo)
          << QStringLiteral("       NVL((SELECT MB.DESCRICAO FROM NORVA_FIS.BEM B, NORVA_FIS.MARCA_BEM MB WHERE B.CODIGO_BEM = %1.CODIGO_BEM")
                 .arg(a)
          << QStringLiteral("            AND MB.CODIGO_MARCA_BEM = B.CODIGO_MARCA_BEM),")
          << QStringLiteral("           (SELECT SUBSTR(DQ.DESCRICAO, 1, 30) FROM NORVA_FRO.DESCRICAO_EQUIPAMENTO DQ")
          << QStringLiteral("             WHERE DQ.CODIGO_DESCRICAO_EQUIPAMENTO = %1.CODIGO_DESCRICAO_EQUIPAMENTO)) MARCA_VEICULO%2,").arg(a).arg(n)
          << QStringLiteral("       %1.PLACA NUMERO_PLACA%2, %1.CIDADE_PLACA CIDADE_PLACA%2, %1.UF_PLACA UF_PLACA%2,").arg(a).arg(n);
    }
    return l;
}

// The letters of the CT-e under key :CHAVE (6: never printed, 5: printed before) that are
// also under key 1, one row per letter, driver and cargo line; the letters of CT-e
// subcontracted to the company's own fleet are left out.
QStringList SqlCartaFreteCTe()
{
    // NUMERO_CARTA_FRETE joins series and number and pads to 13 digits: series 1 with number 2345
    // gives 12345, then 0000000012345. The employee's name goes through MAX so that the subquery
    // returns exactly one row, null for an unknown user. In NOTA_FISCAL the nine characters from
    // position 26 of an NF-e access key are the invoice number; a document without a key gives its
    // NUMERO_DOCUMENTO instead.
    QStringList l{
        QStringLiteral("SELECT CF.SEQUENCIAL_CARTA_FRETE, C.ID_CTE, C.SERIE, C.NUMERO_DOCUMENTO, C.CHAVE_ACESSO,"),
        QStringLiteral("       LPAD(TO_NUMBER(C.SERIE || C.NUMERO_DOCUMENTO), 13, '0') NUMERO_CARTA_FRETE, C.DATA_EMISSAO, VP.ID_CTE_VIAGEM, VP.REGISTRO_CIOT,"),
        QStringLiteral("       NVL(CF.TOTAL_SUBCONTRATACAO, 0) TOTAL_SUBCONTRATACAO, NVL(VP.CARTA_FRETE_SEGURO_VALOR, 0) VALOR_SEGURO,"),
        QStringLiteral("       NVL(VP.CARTA_FRETE_PEDAGIO_VALOR, 0) VALOR_PEDAGIO, NVL(VP.VALOR_INSS_SUBCONTRATADO, 0) VALOR_INSS,"),
        QStringLiteral("       NVL(VP.VALOR_SEST_SENAT_SUBCONTRATADO, 0) VALOR_SISTSENAT, NVL(VP.VALOR_IRRF_SUBCONTRATADO, 0) VALOR_IRRF,"),
        QStringLiteral("       NVL(C.SUBCONTRATADO_ADIANTAMENTO, 0) SUBCONTRATADO_ADIANTAMENTO, CF.VALOR_SUBCONTRATACAO VALOR_COMBINADO,"),
        QStringLiteral("       (SELECT MAX(FN.NOME) FROM NORVA_RH.FUNCIONARIO FN WHERE FN.USERNAME = :USUARIO) FUNCINARIO,"),
        QStringLiteral("       EM.NOME EMITENTE_RAZAO_SOCIAL, EM.NOME_FANTASIA EMITENTE_NOME_FANTASIA, EM.CPF_CNPJ EMITENTE_CNPJ,"),
        QStringLiteral("       EM.INSCRICAO_ESTADUAL EMITENTE_INSCRICAO_ESTADUAL, EM.ENDERECO EMITENTE_LOGRADOURO, EM.NUMERO EMITENTE_NUMERO,"),
        QStringLiteral("       EM.ENDERECO || ' - ' || EM.NUMERO EMITENTE_LOGRADOURO_COMPLETO, EM.CEP EMITENTE_CEP, EM.CIDADE EMITENTE_CIDADE,"),
        QStringLiteral("       EM.UF EMITENTE_UF, EM.CEP || ' - ' || EM.CIDADE || ' - ' || EM.NUMERO EMITENTE_CEP_COMPLETO,"),
        QStringLiteral("       C.TOMADOR_PAPEL, TM.NOME TOMADOR_RAZAO_SOCIAL,"),
        QStringLiteral("       DECODE(C.TOMADOR_PAPEL, 1, TM.NOME, 2, TM.NOME, 3, TM.NOME, TM.NOME_FANTASIA) TOMADOR_NOME_FANTASIA,"),
        QStringLiteral("       TM.CPF_CNPJ TOMADOR_CNPJ, TM.INSCRICAO_ESTADUAL TOMADOR_INSCRICAO_ESTADUAL, TM.ENDERECO TOMADOR_LOGRADOURO, TM.NUMERO TOMADOR_NUMERO,"),
        QStringLiteral("       TM.ENDERECO || ' - ' || TM.NUMERO TOMADOR_LOGRADOURO_COMPLETO, TM.CEP TOMADOR_CEP, TM.CIDADE TOMADOR_CIDADE,"),
        QStringLiteral("       TM.UF TOMADOR_UF,"),
        QStringLiteral("       FU.NOME MOTORISTA_NOME, MO.CPF MOTORISTA_CPF, ME.RG_INSCRICAO MOTORISTA_RG, ME.TELEFONE MOTORISTA_FONE,"),
        QStringLiteral("       ME.CIDADE MOTORISTA_CIDADE, ME.UF MOTORISTA_UF, FU.CNH MOTORISTA_CNH, FU.NUMERO_PIS, FU.VALIDADE_CNH MOTORISTA_VALIDADE_CNH,"),
        QStringLiteral("       C.SUBCONTRATADO_ID_ENTIDADE, SU.NOME SUBCONTRATADO_NOME, SU.ENDERECO SUBCONTRATADO_ENDERECO, SU.CIDADE SUBCONTRATADO_CIDADE,"),
        QStringLiteral("       SU.UF SUBCONTRATADO_UF, SU.TELEFONE SUBCONTRATADO_FONE, SU.CPF_CNPJ SUBCONTRATADO_CPF_CNPJ,"),
        QStringLiteral("       SU.RG_INSCRICAO SUBCONTRATADO_RG_INSCRICAO,"),
        QStringLiteral("       EX.NOME || ' - ' || EX.ENDERECO EXPEDIDOR, RC.NOME || ' - ' || RC.ENDERECO RECEBEDOR, C.PRODUTO_PREDOMINANTE,"),
        QStringLiteral("       C.VALOR_TOTAL_CARGA, CG.QUANTIDADE || ' ' || CG.TIPO_MEDIDA QUANTIDADE,"),
        QStringLiteral("       (SELECT LISTAGG(NVL(SUBSTR(D.NFE_CHAVE_ACESSO, 26, 9), D.NUMERO_DOCUMENTO), ',') WITHIN GROUP (ORDER BY D.ID_CTE_DOCUMENTO)"),
        QStringLiteral("          FROM NORVA_FIS.CTE_DOCUMENTO D WHERE D.ID_CTE = C.ID_CTE) NOTA_FISCAL,"),
        QStringLiteral("       C.VALOR_PRESTACAO_SERVICO_TOTAL, CF.QUANTIDADE_ENTREGUE, CF.PERCENTUAL_TOLERANCIA, CF.TIPO_TOLERANCIA,"),
    };
    // The vehicle columns go between the two halves of the select list: the text before them ends
    // in a comma and so does their last line, while SALDO_RECEBER, after them, closes the list
    // without one.
    l << VeiculosCartaFreteCTe();
    // The balance is worked out in the database: a total of 5000 less INSS 200, SEST/SENAT 50,
    // advance 1000, toll 100, IRRF 150 and insurance 30 leaves 3470. Each term stands in NVL
    // because a single null would turn the whole result null.
    l << QStringLiteral("       NVL(CF.OUTROS_DESCONTOS, 0) OUTROS_DESCONTOS,")
      << QStringLiteral("       NVL(CF.TOTAL_SUBCONTRATACAO, 0) - NVL(VP.VALOR_INSS_SUBCONTRATADO, 0) - NVL(VP.VALOR_SEST_SENAT_SUBCONTRATADO, 0)")
      << QStringLiteral("       - NVL(C.SUBCONTRATADO_ADIANTAMENTO, 0) - NVL(VP.CARTA_FRETE_PEDAGIO_VALOR, 0) - NVL(VP.VALOR_IRRF_SUBCONTRATADO, 0)")
      << QStringLiteral("       - NVL(VP.CARTA_FRETE_SEGURO_VALOR, 0) SALDO_RECEBER");
    // Outer joins keep a letter whose trip, parties, driver, cargo or vehicles are absent; those
    // columns just come out null. TOMADOR_PAPEL picks the payer: 0 the sender, 1 the dispatcher, 2
    // the receiver, 3 the addressee, 4 the CT-e's own payer entity; another value finds none. Two
    // drivers and three cargo lines make six rows of one letter, so whatever is done once per
    // letter must go through CadaCartaFreteCTe.
    l << QStringLiteral("  FROM NORVA_FIS.CTE_CARTA_FRETE CF, NORVA_FIS.CTE C, NORVA_FIS.CTE_VIAGEM_PEDIDO VP, NORVA_FIS.CTE_VIAGEM V,")
      << QStringLiteral("       NORVA_VEN.ENTIDADE EM, NORVA_VEN.ENTIDADE TM, NORVA_VEN.ENTIDADE SU, NORVA_VEN.ENTIDADE EX, NORVA_VEN.ENTIDADE RC,")
      << QStringLiteral("       NORVA_FIS.CTE_MOTORISTA MO, NORVA_RH.FUNCIONARIO FU, NORVA_VEN.ENTIDADE ME, NORVA_FIS.CTE_CARGA CG,")
      << QStringLiteral("       NORVA_FRO.EQUIPAMENTO EQ1, NORVA_FRO.EQUIPAMENTO EQ2, NORVA_FRO.EQUIPAMENTO EQ3, NORVA_FRO.EQUIPAMENTO EQ4")
      << QStringLiteral(" WHERE C.ID_CTE = CF.ID_CTE")
      << QStringLiteral("   AND C.ID_CTE IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = :CHAVE)")
      << QStringLiteral("   AND C.ID_CTE IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 1)")
      << QStringLiteral("   AND VP.ID_CTE_VIAGEM_PEDIDO(+) = C.ID_CTE_VIAGEM_PEDIDO AND V.ID_CTE_VIAGEM(+) = VP.ID_CTE_VIAGEM")
      << QStringLiteral("   AND EM.ID_ENTIDADE(+) = C.EMITENTE_ID_ENTIDADE")
      << QStringLiteral("   AND TM.ID_ENTIDADE(+) = DECODE(C.TOMADOR_PAPEL, 0, C.REMETENTE_ID_ENTIDADE, 1, C.EXPEDIDOR_ID_ENTIDADE,")
      << QStringLiteral("       2, C.RECEBEDOR_ID_ENTIDADE, 3, C.DESTINATARIO_ID_ENTIDADE, 4, C.TOMADOR_ID_ENTIDADE)")
      << QStringLiteral("   AND SU.ID_ENTIDADE(+) = C.SUBCONTRATADO_ID_ENTIDADE AND EX.ID_ENTIDADE(+) = C.EXPEDIDOR_ID_ENTIDADE")
      << QStringLiteral("   AND RC.ID_ENTIDADE(+) = C.RECEBEDOR_ID_ENTIDADE")
      << QStringLiteral("   AND MO.ID_CTE(+) = C.ID_CTE AND FU.CODIGO_FUNCIONARIO(+) = MO.CODIGO_MOTORISTA AND ME.ID_ENTIDADE(+) = FU.ID_ENTIDADE")
      << QStringLiteral("   AND CG.ID_CTE(+) = C.ID_CTE")
      << QStringLiteral("   AND EQ1.CODIGO_EQUIPAMENTO(+) = V.CODIGO_VEICULO AND EQ2.CODIGO_EQUIPAMENTO(+) = V.CODIGO_VEICULO2")
      << QStringLiteral("   AND EQ3.CODIGO_EQUIPAMENTO(+) = V.CODIGO_VEICULO3 AND EQ4.CODIGO_EQUIPAMENTO(+) = V.CODIGO_VEICULO4")
      << QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM NORVA_VEN.TRANSPORTADORA T, NORVA_FIS.EMPRESA E, NORVA_VEN.ENTIDADE TE")
      << QStringLiteral("                    WHERE TE.ID_ENTIDADE = C.SUBCONTRATADO_ID_ENTIDADE AND T.SEQUENCIAL_TRANSPORTADORA = TE.ID_ENTIDADE")
      << QStringLiteral("                      AND TE.CPF_CNPJ = E.CGC)")
      << QStringLiteral(" ORDER BY C.NUMERO_DOCUMENTO, CF.SEQUENCIAL_CARTA_FRETE");
    return l;
}

// The fuelling orders of the trips of the CT-e under key 5 that are still to be bought:
// not of a manual CT-e, not cancelled, not on a purchase invoice; the quantity reads
// "COMPLETAR O TANQUE" for an order to fill the tank, else the litres. The filling
// station is the order's supplier, named and placed by its entity.
const QStringList kSqlViagemAbastecimentoCTe{
    QStringLiteral("SELECT A.CODIGO_ORDEM_ABASTECIMENTO, A.QUANTIDADE, A.VALOR_UNITARIO, A.VALOR_TOTAL,"),
    QStringLiteral("       A.COMPLETAR_TANQUE,"),
    QStringLiteral("       CASE WHEN A.COMPLETAR_TANQUE = 1 THEN 'COMPLETAR O TANQUE' ELSE A.QUANTIDADE || ' LITROS' END QUANTIDADE_ABASTECIMENTO,"),
    QStringLiteral("       MA.DESCRICAO MATERIAL_COMBUSTIVEL,"),
    QStringLiteral("       EM.NOME EMITENTE_NOME, NORVA.FORMATA_CNPJ(EM.CPF_CNPJ) EMITENTE_CNPJ, EM.INSCRICAO_ESTADUAL EMITENTE_IE,"),
    QStringLiteral("       EM.ENDERECO EMITENTE_ENDERECO, EM.NUMERO EMITENTE_NUMERO, EM.CIDADE EMITENTE_CIDADE, EM.UF EMITENTE_UF,"),
    QStringLiteral("       EM.TELEFONE EMITENTE_TELEFONE,"),
    QStringLiteral("       FO.NOME FORNECEDOR_NOME, FO.CPF_CNPJ FORNECEDOR_CNPJ, FO.ENDERECO FORNECEDOR_ENDERECO, FO.CIDADE FORNECEDOR_CIDADE,"),
    QStringLiteral("       FO.UF FORNECEDOR_UF, EQ.DESCRICAO VEICULO, EQ.PLACA, C.NUMERO_DOCUMENTO, C.SERIE,"),
    QStringLiteral("       MO.NOME MOTORISTA, NORVA.FORMATA_CPF(MO.CPF) MOTORISTA_CPF, GE.NOME GERENTE, SYSDATE DATA_HORA,"),
    QStringLiteral("       MOD(ROW_NUMBER() OVER (ORDER BY A.CODIGO_ORDEM_ABASTECIMENTO), 2) PAG_PAR_IMPAR"),
    QStringLiteral("  FROM NORVA_FIS.CTE_VIAGEM V, NORVA_FIS.CTE_VIAGEM_ABASTECIMENTO A, NORVA_FIS.CTE C, NORVA_FIS.CATEGORIA_CTE CC,"),
    QStringLiteral("       NORVA_VEN.ENTIDADE EM, NORVA_MAT.FORNECEDOR F, NORVA_VEN.ENTIDADE FO, NORVA_FRO.EQUIPAMENTO EQ, NORVA_MAT.MATERIAL MA, NORVA_RH.FUNCIONARIO GE,"),
    QStringLiteral("       NORVA_FIS.CTE_MOTORISTA MO"),
    QStringLiteral(" WHERE V.ID_CTE IN (SELECT CI.NUMERO FROM NORVA.CLAUSULA_IN CI WHERE CI.CHAVE = 5)"),
    QStringLiteral("   AND A.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM AND C.ID_CTE = V.ID_CTE"),
    QStringLiteral("   AND CC.ID_CATEGORIA_CTE(+) = C.ID_CATEGORIA_CTE AND NVL(CC.DOCUMENTO_MANUAL, 0) = 0"),
    QStringLiteral("   AND A.DATA_CANCELAMENTO IS NULL AND A.USUARIO_CANCELAMENTO IS NULL AND A.SEQUENCIAL_NOTA_ENTRADA IS NULL"),
    QStringLiteral("   AND EM.ID_ENTIDADE(+) = C.EMITENTE_ID_ENTIDADE "),
    QStringLiteral("   AND F.CODIGO_FORNECEDOR(+) = A.CODIGO_FORNECEDOR AND FO.ID_ENTIDADE(+) = F.ID_ENTIDADE"),
    QStringLiteral("   AND EQ.CODIGO_EQUIPAMENTO(+) = A.CODIGO_VEICULO AND MA.CODIGO_MATERIAL(+) = A.CODIGO_MATERIAL"),
    QStringLiteral("   AND GE.CODIGO_FUNCIONARIO(+) = A.CODIGO_GERENTE"),
    QStringLiteral("   AND MO.ID_CTE(+) = C.ID_CTE"),
    QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM NORVA_FIS.CTE_MOTORISTA M2 WHERE M2.ID_CTE = MO.ID_CTE AND M2.ID_CTE_MOTORISTA < MO.ID_CTE_MOTORISTA)"),
    QStringLiteral(" ORDER BY A.CODIGO_ORDEM_ABASTECIMENTO"),
};

// The printables of the freight letter, in millimetres on their band: the report layer's
// label and data field, the letter's titles in a size of their own.
TRpLabel* RotuloCartaFreteCTe(TRpBand* b, const QString& texto, double x, double y, double w, double tamanho = 7, bool negrito = false)
{
    // The size is set after creation, so callers that leave it out get 7 points and titles pass
    // their own, up to the 60 of the draft mark.
    TRpLabel* l = RpRotulo(b, texto, x, y, w, negrito);
    l->Font.Size = tamanho;
    return l;
}

TRpDBText* CampoCartaFreteCTe(TRpBand* b, const char* coluna, double x, double y, double w, bool valor = false)
{
    // Only the amounts ask for the value format; other columns pass none, so identifiers such as a
    // plate or a CNPJ are not treated as money.
    return RpCampo(b, coluna, x, y, w, valor ? kRpFormatoValor : nullptr);
}

// The letters of a list, each once: a letter comes in one row per driver and cargo line,
// and its printing, number and incoming invoice are the letter's, not the row's.
void CadaCartaFreteCTe(TQuery& cartas, const std::function<void()>& faz)
{
    // Letters are told apart by SEQUENCIAL_CARTA_FRETE, so rows 10, 10, 11 call faz twice, and
    // repeated rows need not be adjacent. faz reads the query at its current row and must leave
    // the cursor there, or letters would be skipped or visited again. Afterwards the cursor stands
    // past the last row; an empty list calls nothing.
    QSet<QString> vistas;
    for (cartas.First(); !cartas.Eof(); cartas.Next())
        if (!vistas.contains(cartas.FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).AsString())) {
            vistas.insert(cartas.FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).AsString());
            faz();
        }
}

} // namespace

// Builds what the object prints from. The order matters: the data sources and both reports are
// bound to the queries made in the first lines, so a report assembled earlier would be given a
// query that does not exist yet.
void TCartaFreteCTe::CriaConsultas()
{
    auto consulta = [this](TQuery*& q, const char* nome, const QStringList& linhas) {
        // The member comes in by reference, so the lambda fills it in place. The query gets dono_
        // as its owner and no parameter values yet; those are given at each opening.
        q = new TQuery(dono_, kDataBase);
        q->Name(QString::fromLatin1(nome));
        q->SQL.Assign(linhas);
    };
    // One text serves both lists, so a column added for the layout reaches first prints and
    // reprints alike.
    const QStringList cartas = SqlCartaFreteCTe();
    consulta(Q_CartaFrete, "Q_CartaFrete", cartas);
    consulta(Q_CartaFreteImpressa, "Q_CartaFreteImpressa", cartas);
    // The printings of one letter: a new row is kept in the dataset and written at once.
    consulta(qryImpressaocartaFrete, "qryImpressaocartaFrete",
             {QStringLiteral("SELECT ID_CTE_CARTA_FRETE_EMISSAO, ID_CTE_CARTA_FRETE, USUARIO, DATA FROM NORVA_FIS.CTE_CARTA_FRETE_EMISSAO"),
              QStringLiteral(" WHERE ID_CTE_CARTA_FRETE = :ID_CTE_CARTA_FRETE")});
    consulta(Q_CTE_Viagem_Abastecimento, "Q_CTE_Viagem_Abastecimento", kSqlViagemAbastecimentoCTe);
    auto* gravacao = new TUpdateSQL();
    gravacao->Name(QStringLiteral("UpdImpressaoCartaFrete"));
    // Only the insert is given, as this class appends rows here and neither edits nor deletes
    // them. The parameters carry the names of the dataset's columns, from which the new row
    // supplies their values.
    gravacao->InsertSQL.Text(QStringLiteral("INSERT INTO NORVA_FIS.CTE_CARTA_FRETE_EMISSAO (ID_CTE_CARTA_FRETE_EMISSAO, ID_CTE_CARTA_FRETE, USUARIO, DATA)"
                                            " VALUES (:ID_CTE_CARTA_FRETE_EMISSAO, :ID_CTE_CARTA_FRETE, :USUARIO, :DATA)"));
    updImpressaoCartaFrete_.reset(gravacao);
    // With cached updates a Post stays in memory, and nothing reaches the table until ApplyUpdates
    // runs the insert above. The AfterPost handler does that straight away, so
    // registrarImpressaoCartaFrete needs no further call to save its row.
    qryImpressaocartaFrete->CachedUpdates(true);
    qryImpressaocartaFrete->UpdateObject(gravacao);
    qryImpressaocartaFrete->AfterInsert = [this](TDataSet* ds) { qryImpressaocartaFreteAfterInsert(ds); };
    qryImpressaocartaFrete->AfterPost = [this](TDataSet* ds) { qryImpressaocartaFreteAfterPost(ds); };
    DS_CartaFrete = NovaFonteNomeada(dono_, QStringLiteral("DS_CartaFrete"), Q_CartaFrete);
    dsCartaFreteImpressa = NovaFonteNomeada(dono_, QStringLiteral("dsCartaFreteImpressa"), Q_CartaFreteImpressa);
    MontaCartaFrete();
    MontaAbastecimentoViagem();
}

// Lays out one detail band holding three copies of the letter, one below the other: 3 x 95 mm make
// the band's 285. The copies read the same row, so their data cannot differ; what differs is the
// copy's name, the notices and the title, which stands on the first copy only.
void TCartaFreteCTe::MontaCartaFrete()
{
    ppCartaFrete = new TppReport(dono_);
    ppCartaFrete->Name(QStringLiteral("ppCartaFrete"));
    ppCartaFrete->Page.TopMargin = ppCartaFrete->Page.BottomMargin = ppCartaFrete->Page.LeftMargin = ppCartaFrete->Page.RightMargin = 5;
    ppCartaFrete->DataPipelineName = kPipelineCartaFreteCTe;
    ppCartaFrete->AddPipeline(kPipelineCartaFreteCTe, Q_CartaFrete);
    // An empty list gives no page. The print dialog is off because the choice between printer and
    // preview is made in imprimirRelatorio.
    ppCartaFrete->PrintIfEmpty = false;
    ppCartaFrete->ShowPrintDialog = false;
    TRpBand* detalhe = ppCartaFrete->AddDetailBand();
    detalhe->Name = QStringLiteral("ppDetailBand7");
    detalhe->Height = 285;
    // These are the addresses of the members, so that pass i of the loop can store its logo, memo
    // and draft mark in the right one. The print handlers use all of them without a null check, so
    // each pass must fill its own.
    TRpImage** logos[] = {&ppLogoEmpresa, &ppLogoEmpresa1, &ppLogoEmpresa2};
    TRpMemo** memos[] = {&ppMemo1, &ppMemo2, &ppMemo3};
    TRpLabel** rascunhos[] = {&pplblSemValor1, &pplblSemValor2, &pplblSemValor3};
    const QString vias[] = {QStringLiteral("1ª VIA - TRANSPORTADOR"), QStringLiteral("2ª VIA - MOTORISTA"), QStringLiteral("3ª VIA - EMPRESA")};
    for (int i = 0; i < 3; ++i) {
        // Each y below is counted from the top of its copy, at 0, 95 or 190 mm. The lowest item,
        // the signature line, starts 80 mm down, which leaves room before the next copy.
        const double y = i * 95.0;
        // What is pushed onto this list is switched on and off together by
        // verificarCabecalhoCartaFrete and exibirCabecalhoCartaFrete. Items created without being
        // pushed, such as the copy's name, are not touched by that switch, so a new header item
        // must be pushed to follow it.
        auto& cabecalho = cabecalhoCartaFrete;
        auto* logo = detalhe->Create<TRpImage>(0, y, 28, 16);
        logo->Name = i == 0 ? QStringLiteral("ppLogoEmpresa") : QStringLiteral("ppLogoEmpresa%1").arg(i);
        logo->KeepAspect = true;
        *logos[i] = logo;
        cabecalho.push_back(logo);
        cabecalho.push_back(CampoCartaFreteCTe(detalhe, "EMITENTE_RAZAO_SOCIAL", 30, y, 100));
        cabecalho.push_back(RotuloCartaFreteCTe(detalhe, QStringLiteral("CNPJ"), 30, y + 4, 12));
        cabecalho.push_back(CampoCartaFreteCTe(detalhe, "EMITENTE_CNPJ", 42, y + 4, 35));
        cabecalho.push_back(RotuloCartaFreteCTe(detalhe, QStringLiteral("Inscr. Estadual"), 80, y + 4, 20));
        cabecalho.push_back(CampoCartaFreteCTe(detalhe, "EMITENTE_INSCRICAO_ESTADUAL", 100, y + 4, 30));
        cabecalho.push_back(RotuloCartaFreteCTe(detalhe, QStringLiteral("Endereço"), 30, y + 8, 14));
        cabecalho.push_back(CampoCartaFreteCTe(detalhe, "EMITENTE_LOGRADOURO_COMPLETO", 44, y + 8, 86));
        cabecalho.push_back(RotuloCartaFreteCTe(detalhe, QStringLiteral("CEP"), 30, y + 12, 10));
        cabecalho.push_back(CampoCartaFreteCTe(detalhe, "EMITENTE_CEP_COMPLETO", 40, y + 12, 90));
        // Both captions are rewritten for each letter. The title stays out of the header list
        // because it follows a rule of its own: under the issuer's parameter it is hidden even
        // when the header shows.
        if (i == 0) {
            pplblcontrato = RotuloCartaFreteCTe(detalhe, QStringLiteral("CARTA FRETE"), 132, y, 68, 11, true);
            pplblcontrato->Name = QStringLiteral("pplblcontrato");
            pplblcontrato->Alignment = taCenter;
            ppLabel278 = RotuloCartaFreteCTe(detalhe, QString(), 132, y + 5, 68, 8, true);
            ppLabel278->Name = QStringLiteral("ppLabel278");
            ppLabel278->Alignment = taCenter;
        }
        cabecalho.push_back(RotuloCartaFreteCTe(detalhe, QStringLiteral("ADIANTAMENTO DE FRETE"), 132, y + 10, 34, 7, true));
        cabecalho.push_back(RotuloCartaFreteCTe(detalhe, QStringLiteral("MOTORISTA"), 166, y + 10, 18, 7, true));
        cabecalho.push_back(RotuloCartaFreteCTe(detalhe, QStringLiteral("RODOVIARIO DE BENS"), 132, y + 14, 40, 7, true));
        RotuloCartaFreteCTe(detalhe, vias[i], 172, y + 14, 28)->Alignment = taRightJustify;
        RotuloCartaFreteCTe(detalhe, QStringLiteral("Nº"), 0, y + 19, 6, 8, true);
        CampoCartaFreteCTe(detalhe, "NUMERO_CARTA_FRETE", 6, y + 19, 30)->Font.Bold = true;
        RotuloCartaFreteCTe(detalhe, QStringLiteral("CT-e"), 40, y + 19, 8);
        CampoCartaFreteCTe(detalhe, "NUMERO_DOCUMENTO", 48, y + 19, 20);
        RotuloCartaFreteCTe(detalhe, QStringLiteral("Emissão"), 70, y + 19, 12);
        CampoCartaFreteCTe(detalhe, "DATA_EMISSAO", 82, y + 19, 25);
        RotuloCartaFreteCTe(detalhe, QStringLiteral("Chave"), 108, y + 19, 10);
        CampoCartaFreteCTe(detalhe, "CHAVE_ACESSO", 118, y + 19, 82);
        RotuloCartaFreteCTe(detalhe, QStringLiteral("Tomador:"), 0, y + 24, 14, 7, true);
        CampoCartaFreteCTe(detalhe, "TOMADOR_RAZAO_SOCIAL", 14, y + 24, 80);
        CampoCartaFreteCTe(detalhe, "TOMADOR_CNPJ", 96, y + 24, 35);
        CampoCartaFreteCTe(detalhe, "TOMADOR_LOGRADOURO_COMPLETO", 132, y + 24, 68);
        RotuloCartaFreteCTe(detalhe, QStringLiteral("Contratado:"), 0, y + 29, 16, 7, true);
        CampoCartaFreteCTe(detalhe, "SUBCONTRATADO_NOME", 16, y + 29, 78);
        CampoCartaFreteCTe(detalhe, "SUBCONTRATADO_CPF_CNPJ", 96, y + 29, 35);
        CampoCartaFreteCTe(detalhe, "SUBCONTRATADO_ENDERECO", 132, y + 29, 68);
        RotuloCartaFreteCTe(detalhe, QStringLiteral("Motorista:"), 0, y + 34, 16, 7, true);
        CampoCartaFreteCTe(detalhe, "MOTORISTA_NOME", 16, y + 34, 70);
        RotuloCartaFreteCTe(detalhe, QStringLiteral("CPF"), 88, y + 34, 8);
        CampoCartaFreteCTe(detalhe, "MOTORISTA_CPF", 96, y + 34, 30);
        RotuloCartaFreteCTe(detalhe, QStringLiteral("MOTORISTA_CNH"), 128, y + 34, 8);
        CampoCartaFreteCTe(detalhe, "MOTORISTA_CNH", 136, y + 34, 30);
        CampoCartaFreteCTe(detalhe, "MOTORISTA_FONE", 168, y + 34, 32);
        RotuloCartaFreteCTe(detalhe, QStringLiteral("Veículos:"), 0, y + 39, 16, 7, true);
        // Four slots of 46 mm, a plate of 16 and a brand of 30, start at 16: the plates stand at
        // 16, 62, 108 and 154 and the last brand ends at 200. A trip with fewer vehicles leaves
        // slots blank, since their columns come null from the outer joins.
        for (int v = 0; v < 4; ++v) {
            const QByteArray placa = QStringLiteral("NUMERO_PLACA%1").arg(v + 1).toLatin1();
            const QByteArray marca = QStringLiteral("MARCA_VEICULO%1").arg(v + 1).toLatin1();
            CampoCartaFreteCTe(detalhe, placa.constData(), 16 + v * 46, y + 39, 16);
            CampoCartaFreteCTe(detalhe, marca.constData(), 32 + v * 46, y + 39, 30);
        }
        RotuloCartaFreteCTe(detalhe, QStringLiteral("Carga:"), 0, y + 44, 12, 7, true);
        CampoCartaFreteCTe(detalhe, "PRODUTO_PREDOMINANTE", 12, y + 44, 60);
        CampoCartaFreteCTe(detalhe, "QUANTIDADE", 74, y + 44, 30);
        RotuloCartaFreteCTe(detalhe, QStringLiteral("NF"), 106, y + 44, 6);
        CampoCartaFreteCTe(detalhe, "NOTA_FISCAL", 112, y + 44, 88);
        CampoCartaFreteCTe(detalhe, "EXPEDIDOR", 0, y + 49, 100);
        CampoCartaFreteCTe(detalhe, "RECEBEDOR", 100, y + 49, 100);
        struct TValorCarta {
            const char* titulo;
            const char* coluna;
        };
        // Ten amounts in steps of 20 mm fill the 200 mm width, each title with its amount 4 mm
        // below; the width of 19.5 leaves half a millimetre between neighbours. One more amount
        // would start at 200, so adding one means narrowing the step.
        const TValorCarta valores[] = {{"Valor Combinado", "VALOR_COMBINADO"}, {"Frete Total", "TOTAL_SUBCONTRATACAO"},
                                       {"Adiantamento", "SUBCONTRATADO_ADIANTAMENTO"}, {"Pedágio", "VALOR_PEDAGIO"},
                                       {"Seguro", "VALOR_SEGURO"}, {"INSS", "VALOR_INSS"}, {"SEST/SENAT", "VALOR_SISTSENAT"},
                                       {"IRRF", "VALOR_IRRF"}, {"Outros Descontos", "OUTROS_DESCONTOS"}, {"Saldo a Receber", "SALDO_RECEBER"}};
        double x = 0;
        for (const TValorCarta& v : valores) {
            RotuloCartaFreteCTe(detalhe, QString::fromUtf8(v.titulo), x, y + 55, 19.5);
            CampoCartaFreteCTe(detalhe, v.coluna, x, y + 59, 19.5, true);
            x += 20;
        }
        // The memo is left empty here: its text depends on the letter's CIOT and is written by
        // ppCartaFreteBeforePrint.
        auto* memo = detalhe->Create<TRpMemo>(0, y + 65, 120, 14);
        memo->Name = QStringLiteral("ppMemo%1").arg(i + 1);
        memo->Font.Size = 8;
        memo->Font.Bold = true;
        *memos[i] = memo;
        RotuloCartaFreteCTe(detalhe, QStringLiteral("Emitido por:"), 122, y + 65, 18);
        CampoCartaFreteCTe(detalhe, "FUNCINARIO", 140, y + 65, 60);
        RotuloCartaFreteCTe(detalhe, QStringLiteral("______________________________"), 130, y + 80, 70)->Alignment = taCenter;
        // The mark lies across the middle of its copy and starts switched off. MarcaSemValor turns
        // the three on for a draft reprint and off again afterwards.
        auto* rascunho = RotuloCartaFreteCTe(detalhe, QStringLiteral("Sem Valor"), 40, y + 30, 120, 60, true);
        rascunho->Name = QStringLiteral("pplblSemValor%1").arg(i + 1);
        rascunho->Alignment = taCenter;
        rascunho->Enabled = false;
        *rascunhos[i] = rascunho;
    }
    // Each letter's own notices: a run may hold letters with and without a CIOT.
    detalhe->BeforePrint = [this](TRpBand*, bool&) {
        // The logo is loaded once and then kept, while the notices, the titles and the header are
        // set anew for each row, so none of them carries over from the row before.
        ppDetailBand7BeforePrint();
        ppCartaFreteBeforePrint();
    };
}

// Lays out the list of fuelling orders: issuer and column titles in the page header, two lines of
// data for each order. The report is tied to its query directly, since it has a single list,
// unlike the freight letter with its two.
void TCartaFreteCTe::MontaAbastecimentoViagem()
{
    ppRViagemAbastecimento = new TppReport(dono_);
    ppRViagemAbastecimento->Name(QStringLiteral("ppRViagemAbastecimento"));
    ppRViagemAbastecimento->Page.TopMargin = ppRViagemAbastecimento->Page.BottomMargin = 8;
    ppRViagemAbastecimento->Page.LeftMargin = ppRViagemAbastecimento->Page.RightMargin = 8;
    ppRViagemAbastecimento->SetDataSet(Q_CTE_Viagem_Abastecimento);
    ppRViagemAbastecimento->PrintIfEmpty = false;
    ppRViagemAbastecimento->ShowPrintDialog = false;
    TRpBand* cabecalho = ppRViagemAbastecimento->AddHeaderBand();
    cabecalho->Height = 22;
    ppImage1 = cabecalho->Create<TRpImage>(0, 0, 30, 18);
    ppImage1->Name = QStringLiteral("ppImage1");
    ppImage1->KeepAspect = true;
    RotuloCartaFreteCTe(cabecalho, QStringLiteral("ORDEM DE ABASTECIMENTO"), 40, 2, 120, 12, true)->Alignment = taCenter;
    CampoCartaFreteCTe(cabecalho, "EMITENTE_NOME", 40, 8, 80)->Font.Bold = true;
    CampoCartaFreteCTe(cabecalho, "EMITENTE_CNPJ", 122, 8, 35);
    CampoCartaFreteCTe(cabecalho, "EMITENTE_IE", 158, 8, 36);
    CampoCartaFreteCTe(cabecalho, "EMITENTE_ENDERECO", 40, 12, 60);
    CampoCartaFreteCTe(cabecalho, "EMITENTE_NUMERO", 101, 12, 12);
    CampoCartaFreteCTe(cabecalho, "EMITENTE_CIDADE", 114, 12, 40);
    CampoCartaFreteCTe(cabecalho, "EMITENTE_UF", 155, 12, 8);
    CampoCartaFreteCTe(cabecalho, "EMITENTE_TELEFONE", 164, 12, 30);
    struct TColunaAbastecimento {
        const char* titulo;
        const char* coluna;
        double largura;
        bool valor;
    };
    // The widths are in millimetres and add up from the left: the station starts at 14 + 14 = 28
    // and the vehicle at 68. The title goes into the header and the field into the detail at the
    // same x, so changing a width here moves both.
    const TColunaAbastecimento colunas[] = {{"Ordem", "CODIGO_ORDEM_ABASTECIMENTO", 14, false},
                                            {"CT-e", "NUMERO_DOCUMENTO", 14, false},            {"Posto", "FORNECEDOR_NOME", 40, false},
                                            {"Veículo", "VEICULO", 28, false},                  {"Placa", "PLACA", 14, false},
                                            {"Motorista", "MOTORISTA", 32, false},              {"Quantidade", "QUANTIDADE_ABASTECIMENTO", 16, false},
                                            {"Total", "VALOR_TOTAL", 18, true}};
    TRpBand* detalhe = ppRViagemAbastecimento->AddDetailBand();
    detalhe->Name = QStringLiteral("ppDetailBand12");
    detalhe->Height = 11;
    double x = 0;
    for (const TColunaAbastecimento& c : colunas) {
        RotuloCartaFreteCTe(cabecalho, QString::fromUtf8(c.titulo), x, 17, c.largura - 0.5, 7, true);
        CampoCartaFreteCTe(detalhe, c.coluna, x, 0, c.largura - 0.5, c.valor);
        x += c.largura;
    }
    // The fuel, the driver's CPF, the manager who authorises the order and when it was printed.
    RotuloCartaFreteCTe(detalhe, QStringLiteral("Combustível:"), 0, 5, 16);
    CampoCartaFreteCTe(detalhe, "MATERIAL_COMBUSTIVEL", 16, 5, 50);
    RotuloCartaFreteCTe(detalhe, QStringLiteral("CPF:"), 68, 5, 7);
    CampoCartaFreteCTe(detalhe, "MOTORISTA_CPF", 75, 5, 25);
    RotuloCartaFreteCTe(detalhe, QStringLiteral("Gerente:"), 102, 5, 12);
    CampoCartaFreteCTe(detalhe, "GERENTE", 114, 5, 40);
    CampoCartaFreteCTe(detalhe, "DATA_HORA", 156, 5, 38);
    // After the loop x holds the sum of the widths, 176, so the line spans exactly the columns. It
    // sits at 10 in a band 11 high, under the second line of data.
    ppLinhaDivisoria = detalhe->Create<TRpShape>(0, 10, x, 0.5);
    ppLinhaDivisoria->Name = QStringLiteral("ppLinhaDivisoria");
    ppLinhaDivisoria->Shape = qrsHorLine;
    // The logo is settled at the start of the report, the dividing line again for each order.
    ppRViagemAbastecimento->BeforePrint = [this](TRpReport*, bool&) { ppRViagemAbastecimentoBeforePrint(); };
    detalhe->BeforePrint = [this](TRpBand*, bool&) { ppDetailBand12BeforePrint(); };
}

// Sorts the chosen CT-e into keys 5 and 6, opens both lists, records and prints the new letters,
// then leaves the others to reimprimeCartaFrete. A mixed selection therefore comes out as two
// separate reports, the new letters first.
void TCartaFreteCTe::imprimeCartaFrete(bool imprimir)
{
    // Both keys are emptied first, as ids left by an earlier run would join this one;
    // previewAbastecimentoViagem fills key 5 too. Key 1, which the letters' query also reads, must
    // hold the CT-e by the time the lists are opened.
    LimpaClausulaIn(5);
    LimpaClausulaIn(6);
    tela_.habilitarBotoes(false);
    try {
        TQuery* selecao = tela_.selecionarCTe();
        if (selecao->IsEmpty()) {
            MessageDlg(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"), mtWarning, mbOK);
            // Abort raises EAbort, which ends the run without a second message; the handler below
            // turns the buttons on again and passes it on.
            Abort();
        }
        for (selecao->First(); !selecao->Eof(); selecao->Next()) {
            // A CT-e in a contingency form prints before it is authorised.
            if (selecao->FieldByName(QStringLiteral("SITUACAO")).AsString() != QStringLiteral("A")
                && selecao->FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() == 1) {
                // Only emission form 1 requires situation A. A CT-e that fails the test is named
                // to the user and passed over while the rest go on; if all of them fail, both
                // lists open empty and nothing is printed.
                MessageDlg(QStringLiteral("O CT-e ") + selecao->FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString()
                               + QStringLiteral(" Não esta com situação Autorizada! Por favor Verifique."),
                           mtWarning, mbOK);
                continue;
            }
            // The CT-e's flag decides for all its letters: IMPRESSA 1 puts the id under 5, for the
            // reprint and its rules, and anything else under 6, for a first printing.
            InsereClausulaIn(selecao->FieldByName(QStringLiteral("IMPRESSA")).AsInteger() == 1 ? 5 : 6,
                             selecao->FieldByName(QStringLiteral("ID_CTE")).AsVariant());
        }
        const QString usuario = UsuarioAtual();
        // The lists are opened only once the whole selection is in the keys, because their SQL
        // reads the ids from CLAUSULA_IN; opened sooner, they would miss the CT-e inserted later.
        // They stay open afterwards, and geraNotaEntradaCartaFrete reads them.
        ReabreConsulta(*Q_CartaFreteImpressa, {{"CHAVE", Variant(5)}, {"USUARIO", Variant(usuario)}});
        ReabreConsulta(*Q_CartaFrete, {{"CHAVE", Variant(6)}, {"USUARIO", Variant(usuario)}});
        if (!Q_CartaFrete->IsEmpty()) {
            // Each letter gets one record, however many rows it has. The record is written before
            // the report runs, so a letter shown in the preview is recorded as well as one sent to
            // the printer.
            CadaCartaFreteCTe(*Q_CartaFrete,
                           [this] { registrarImpressaoCartaFrete(Q_CartaFrete->FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).AsVariant()); });
            MarcaSemValor(false);
            imprimirRelatorioCartaFrete(Q_CartaFrete, imprimir);
        }
        if (!Q_CartaFreteImpressa->IsEmpty()) reimprimeCartaFrete(imprimir);
    } catch (...) {
        // Whatever is thrown, the abort included, the buttons must come back before it leaves, or
        // the screen would stay without them.
        tela_.habilitarBotoes(true);
        throw;
    }
    tela_.habilitarBotoes(true);
}

void TCartaFreteCTe::imprimirRelatorioCartaFrete(TQuery* cartas, bool imprimir)
{
    // The report is pointed at the given list before each run: the same layout serves first prints
    // and reprints, and the list used last time would otherwise still be its source.
    ppCartaFrete->AddPipeline(kPipelineCartaFreteCTe, cartas);
    imprimirRelatorio(dono_, ppCartaFrete, imprimir);
}

void TCartaFreteCTe::registrarImpressaoCartaFrete(const Variant& cartaFrete)
{
    // The query is opened once, with the first letter's id, and then kept open to take new rows.
    // Later letters are appended to the same dataset with their own id in ID_CTE_CARTA_FRETE; the
    // parameter limits what was read, not what can be inserted.
    if (!qryImpressaocartaFrete->Active()) {
        qryImpressaocartaFrete->ParamByName(QStringLiteral("ID_CTE_CARTA_FRETE")).Value(cartaFrete);
        qryImpressaocartaFrete->Open();
    }
    // A fresh key is drawn for each call, so printing a letter again adds a row beside the earlier
    // ones instead of replacing them.
    const double id = ProximoSequencial(QStringLiteral("NORVA_FIS.SQ_CTE_CARTA_FRETE_EMISSAO"));
    qryImpressaocartaFrete->Append();
    qryImpressaocartaFrete->FieldByName(QStringLiteral("ID_CTE_CARTA_FRETE_EMISSAO")).AsFloat(id);
    qryImpressaocartaFrete->FieldByName(QStringLiteral("ID_CTE_CARTA_FRETE")).Value(cartaFrete);
    // Post fires the AfterPost handler, which sends the insert. By now the ids have been set here
    // and the user and date by the AfterInsert handler, so the row is complete.
    qryImpressaocartaFrete->Post();
}

// A user who is not in the second-copy table gets a draft without being asked; one who is must
// confirm, and may choose between a draft and a full copy. Only the full copy is recorded as a
// printing, a draft leaves no row.
void TCartaFreteCTe::reimprimeCartaFrete(bool imprimir)
{
    TQuery direito(kDataBase);
    direito.Name(QStringLiteral("Q_UsuarioSegundaVia"));
    direito.SQL.Add(QStringLiteral("SELECT USUARIO FROM NORVA_FIS.Parametros_Usuario_2via WHERE USUARIO = :USUARIO"));
    direito.ParamByName(QStringLiteral("USUARIO")).AsString(UsuarioAtual().trimmed());
    direito.Open();
    // Draft is the starting value, so only an entitled user who unticks the box can clear it.
    bool rascunho = true;
    if (!direito.IsEmpty()) {
        QStringList numeros;
        CadaCartaFreteCTe(*Q_CartaFreteImpressa, [this, &numeros] {
            // The format drops the padding the query put on: 0000000012345 is shown as 12345. Each
            // letter is named once, whatever its number of drivers or cargo lines.
            numeros << FormatFloat(QStringLiteral("#0"), Q_CartaFreteImpressa->FieldByName(QStringLiteral("NUMERO_CARTA_FRETE")).AsFloat());
        });
        MessageDialogRequest pergunta;
        pergunta.Text = QStringLiteral("Carta Frete  Nº [") + numeros.join(QStringLiteral(", ")) + QStringLiteral("] já impressa.") + QStringLiteral("\r\n")
                        + QStringLiteral("Deseja reimprimir?");
        pergunta.Caption = QStringLiteral("Reimpressão de Carta frete");
        pergunta.Type = mtConfirmation;
        pergunta.Buttons = mbYesNo;
        pergunta.Height = 150;
        pergunta.CheckBoxCaption = QStringLiteral("Modo Rascunho.");
        pergunta.CheckBoxBounds = QRect(8, 100, 300, 17);
        // The box starts ticked, so a plain yes still gives a draft. The request carries the state
        // both ways, which is why it is read again after the answer.
        pergunta.Checked = true;
        // Any answer but yes leaves here, before a mark is changed, a printing recorded or a page
        // produced.
        if (Dialogs::Current().MessageDialog(pergunta) != mrYes) return;
        rascunho = pergunta.Checked;
    }
    MarcaSemValor(rascunho);
    if (!rascunho)
        CadaCartaFreteCTe(*Q_CartaFreteImpressa, [this] {
            registrarImpressaoCartaFrete(Q_CartaFreteImpressa->FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).AsVariant());
        });
    try {
        imprimirRelatorioCartaFrete(Q_CartaFreteImpressa, imprimir);
    } catch (...) {
        MarcaSemValor(false);
        throw;
    }
    // The marks belong to this reprint only: the next new letters print without them.
    MarcaSemValor(false);
}

// With a CIOT the three copies carry the same warning and the number; without one each copy has a
// text of its own. Both branches write the memos, the title and its second line in full, so a
// letter without a CIOT that follows one with it shows no leftovers.
void TCartaFreteCTe::ppCartaFreteBeforePrint()
{
    // The letter being printed, whichever of the two lists the pipeline reads.
    const TRpDataSource* carta = ppCartaFrete->Pipeline(kPipelineCartaFreteCTe);
    // Null, empty and only spaces all mean no CIOT. Null is an ordinary case, as the query joins
    // the trip's order with an outer join.
    const QString ciot = VarToStr(carta->Value(QStringLiteral("REGISTRO_CIOT"))).trimmed();
    for (TRpMemo* m : {ppMemo1, ppMemo2, ppMemo3}) m->Lines.clear();
    const QString atencao = QStringLiteral("A T E N Ç Ã O");
    if (!ciot.isEmpty()) {
        const QStringList linhas{atencao, QStringLiteral("NÃO NEGOGIAVEL EM POSTOS DE COMBUSTÍVEIS"), QStringLiteral("REGISTRO NO CIOT: ") + ciot};
        for (TRpMemo* m : {ppMemo1, ppMemo2, ppMemo3}) m->Lines = linhas;
        pplblcontrato->Caption = QStringLiteral("CONTRATO DE TRANSPORTES");
        ppLabel278->Caption = QStringLiteral("RODOVIÁRIO DE BENS");
    } else {
        ppMemo3->Lines = {atencao, QStringLiteral("VALIDO PARA TROCA EM POSTOS DE COMBUSTÍVEIS"), QStringLiteral("EM ATÉ 10 DIAS DA EMISSÃO")};
        ppMemo1->Lines = {atencao, QStringLiteral("NO PAGAMENTO DE ADIANTAMENTO CHECAR NOTA FISCAL,"), QStringLiteral("PLACA E DADOS DO MOTORISTA")};
        ppMemo2->Lines = {atencao, QStringLiteral("NÃO VALE PARA RECEBIMENTO DE FRETE")};
        pplblcontrato->Caption = QStringLiteral("CARTA FRETE");
        ppLabel278->Caption = QString();
    }
    verificarCabecalhoCartaFrete();
}

// There are three outcomes. No row in the parameters: header and title both show. A row and a
// CIOT: the header shows without the title. A row and no CIOT: both are hidden. The question is
// asked again for each letter printed, and each outcome sets the items explicitly.
void TCartaFreteCTe::verificarCabecalhoCartaFrete()
{
    TQuery q(kDataBase);
    q.Name(QStringLiteral("Q_RetirarCabecalhoCartaFrete"));
    q.SQL.Add(QStringLiteral("SELECT 1 FROM NORVA_VEN.PARAMETROS WHERE SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA"
                             " AND retirar_cabecalho_carta_frete = 1"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).Value(tela_.selecao->FieldByName(QStringLiteral("EMITENTE_ID_ENTIDADE")).AsVariant());
    q.Open();
    if (!q.IsEmpty()) {
        exibirCabecalhoCartaFrete();
        return;
    }
    // Without the rule the header keeps its layout, whatever an earlier letter did to it.
    for (TRpPrintable* p : cabecalhoCartaFrete) p->Enabled = true;
    pplblcontrato->Enabled = true;
}

// Reached only when the parameter is on, and despite its name it may hide the header as well as
// show it, following the letter's CIOT. Enabled switches the items alone; the rest of the copy
// keeps its fixed places.
void TCartaFreteCTe::exibirCabecalhoCartaFrete()
{
    const bool ciot = !VarToStr(ppCartaFrete->Pipeline(kPipelineCartaFreteCTe)->Value(QStringLiteral("REGISTRO_CIOT"))).trimmed().isEmpty();
    for (TRpPrintable* p : cabecalhoCartaFrete) p->Enabled = ciot;
    pplblcontrato->Enabled = false;
}

// Tag 1 marks that the logo was tried. It is set before the attempt, so a failed load is not
// repeated for each letter, and the empty handler lets the letter print without a picture. One
// load serves the three copies. While the first logo is switched off nothing is loaded and the
// mark stays 0.
void TCartaFreteCTe::ppDetailBand7BeforePrint()
{
    if (!ppLogoEmpresa->Enabled || ppLogoEmpresa->Tag != 0) return;
    for (TRpImage* logo : {ppLogoEmpresa, ppLogoEmpresa1, ppLogoEmpresa2}) logo->Tag = 1;
    try {
        const QImage imagem = LogotipoEmpresa();
        for (TRpImage* logo : {ppLogoEmpresa, ppLogoEmpresa1, ppLogoEmpresa2}) logo->Picture = imagem;
    } catch (const std::exception&) {
    }
}

// Works on the two lists that imprimeCartaFrete left open, so it must run after it; while neither
// list is active it does nothing. Letters of the first list go straight to the package, those of
// the second only when they have no incoming invoice yet.
void TCartaFreteCTe::geraNotaEntradaCartaFrete()
{
    auto gera = [](const Variant& idCte) {
        // A new query is made on each call, so no parameter or state passes from one letter to the
        // next.
        TQuery q(kDataBase);
        q.Name(QStringLiteral("Q_GeraNotaEntradaCartaFrete"));
        q.SQL.Add(QStringLiteral("BEGIN NORVA_FIS.PKG_CTE.gerar_nota_entrada_carta_frete(:id_cte); END;"));
        q.ParamByName(QStringLiteral("id_cte")).Value(idCte);
        ExecSQLOwnTransaction(q);
    };
    if (Q_CartaFrete->Active()) CadaCartaFreteCTe(*Q_CartaFrete, [this, &gera] { gera(Q_CartaFrete->FieldByName(QStringLiteral("ID_CTE")).AsVariant()); });
    if (Q_CartaFreteImpressa->Active())
        CadaCartaFreteCTe(*Q_CartaFreteImpressa, [this, &gera] {
            // A letter printed before may already have its invoice. The search goes by the
            // letter's own SEQUENCIAL_CARTA_FRETE, and only a null result leads to the package,
            // which is given the id of the CT-e, not that of the letter.
            const Variant nota = BuscaValor(QStringLiteral("NORVA_MAT.NOTA_ENTRADA"), QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"),
                                            QStringLiteral("SEQUENCIAL_CARTA_FRETE"), QString(),
                                            Q_CartaFreteImpressa->FieldByName(QStringLiteral("SEQUENCIAL_CARTA_FRETE")).AsVariant());
            if (nota.IsNull()) gera(Q_CartaFreteImpressa->FieldByName(QStringLiteral("ID_CTE")).AsVariant());
        });
}

// The whole selection goes into key 5, without the situation test of the freight letters; it is
// the query that leaves out manual CT-e and orders cancelled or already invoiced. p_imprimir true
// sends the list to the printer, false opens the preview.
void TCartaFreteCTe::previewAbastecimentoViagem(bool p_imprimir)
{
    // imprimeCartaFrete uses key 5 for letters printed before, so whatever it left there must go
    // first, or orders of other CT-e would be listed.
    LimpaClausulaIn(5);
    try {
        TQuery* selecao = tela_.selecionarCTe();
        for (selecao->First(); !selecao->Eof(); selecao->Next())
            InsereClausulaIn(5, selecao->FieldByName(QStringLiteral("id_cte")).AsVariant());
    } catch (const EAbort&) {
        // An abort ends the printing. It needs this handler ahead of the broader one, which would
        // swallow it and carry on.
        throw;
    } catch (const std::exception&) {
        // What could be gathered is printed.
    }
    // This SQL has no parameters, so a query still open from the last time would keep its old
    // orders; closing and opening it reads the ids now under key 5.
    Q_CTE_Viagem_Abastecimento->Close();
    Q_CTE_Viagem_Abastecimento->Open();
    // An empty selection ends here as well, since it leaves key 5 without ids and the query
    // without rows.
    if (Q_CTE_Viagem_Abastecimento->IsEmpty()) {
        MessageDlg(QStringLiteral("Não foi Encontrado Dados para a Impressão!"), mtWarning, mbOK);
        return;
    }
    if (p_imprimir) {
        imprimirRelatorio(dono_, ppRViagemAbastecimento, true);
        return;
    }
    // The screen is disabled only around the preview; direct printing has returned above. It is
    // enabled again on success and on failure alike, or an error in the preview would leave it
    // unusable.
    tela_.habilitarTela(false);
    try {
        imprimirRelatorio(dono_, ppRViagemAbastecimento, false);
    } catch (...) {
        tela_.habilitarTela(true);
        throw;
    }
    tela_.habilitarTela(true);
}

// Follows the same single attempt as the freight letter, with a Tag of its own, so each report
// loads its logo independently and still prints when that fails.
void TCartaFreteCTe::ppRViagemAbastecimentoBeforePrint()
{
    if (!ppImage1->Enabled || ppImage1->Tag != 0) return;
    ppImage1->Tag = 1;
    try {
        ppImage1->Picture = LogotipoEmpresa();
    } catch (const std::exception&) {
    }
}

// The query numbers the orders by their code and keeps the remainder of a division by 2: four
// orders give 1, 0, 1, 0, so the line appears under the first and the third only. Numbering and
// sorting both use CODIGO_ORDEM_ABASTECIMENTO; sorting by something else would break the
// alternation on paper.
void TCartaFreteCTe::ppDetailBand12BeforePrint()
{
    ppLinhaDivisoria->Enabled = Q_CTE_Viagem_Abastecimento->FieldByName(QStringLiteral("PAG_PAR_IMPAR")).AsInteger() == 1;
}

// ---------------------------------------------------------------- shared steps

TCartaFreteCTe::TCartaFreteCTe(TComponent* dono, TTelaCartaFreteCTe tela) : dono_(dono), tela_(std::move(tela))
{
    // The initialisers have already set dono_, which the queries and reports take as their owner.
    CriaConsultas();
}

TCartaFreteCTe::~TCartaFreteCTe() = default;

// The labels keep their state from one run to the next, so each printing path sets them before its
// report starts.
void TCartaFreteCTe::MarcaSemValor(bool semValor)
{
    for (TRpLabel* l : {pplblSemValor1, pplblSemValor2, pplblSemValor3}) l->Enabled = semValor;
}

// Both reports go out through here. The device is set on each call because the report objects are
// reused: after a preview, a direct print would otherwise still find Screen. The preview window is
// a local object, so it exists only until Execute returns.
void TCartaFreteCTe::imprimirRelatorio(TComponent* dono, TppReport* relatorio, bool imprimir)
{
    if (imprimir) {
        relatorio->DeviceType = QStringLiteral("Printer");
        relatorio->Print();
        return;
    }
    relatorio->DeviceType = QStringLiteral("Screen");
    TF_Preview preview(dono);
    preview.Execute(relatorio);
}

void TCartaFreteCTe::qryImpressaocartaFreteAfterInsert(TDataSet* DataSet)
{
    // This fires inside Append, before registrarImpressaoCartaFrete sets the ids, so each new row
    // gets its user and date without the caller giving them. The date is asked of DataServidor
    // rather than of the workstation's clock, which keeps printings from different machines
    // comparable.
    DataSet->FieldByName(QStringLiteral("USUARIO")).AsString(UsuarioAtual());
    DataSet->FieldByName(QStringLiteral("DATA")).AsDateTime(DataServidor());
}

void TCartaFreteCTe::qryImpressaocartaFreteAfterPost(TDataSet* DataSet)
{
    // The cast holds because the handler is hooked only to qryImpressaocartaFrete, which is a
    // TQuery; hooking it to another kind of dataset would break it.
    auto* q = static_cast<TQuery*>(DataSet);
    // ApplyUpdates runs the insert for the cached row and CommitUpdates then clears the cache.
    // Without the second call the row would still be pending at the next Post and could be sent
    // again.
    q->ApplyUpdates();
    q->CommitUpdates();
}
