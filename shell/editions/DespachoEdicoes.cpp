// The route of an invoice print and the bank's boleto routine (see the header).
#include "shell/editions/DespachoEdicoes.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "shell/routines/U_NORVA_BD.h"
#include "shell/routines/U_NORVA_Consulta.h"

// Unless utiliza_nfe is 1, both flags stay false. Type 2 lists the invoice whatever the third
// argument; type 1 lists it for 0 and takes the other document for 1, so the two flags are never
// true together.
TRotaLinhaNota RotaLinhaNota(int utiliza_nfe, int tipo_ambiente, int gera_doc_sem_validade_fiscal)
{
    TRotaLinhaNota r;
    if (utiliza_nfe != 1) return r;
    r.listaNFe = tipo_ambiente == 2 || (tipo_ambiente == 1 && gera_doc_sem_validade_fiscal == 0);
    r.semValidadeFiscal = tipo_ambiente == 1 && gera_doc_sem_validade_fiscal == 1;
    return r;
}

// (0, any) calls just the edition, (1, 1) just the NF-e generation, (1, 2) both; other
// combinations run neither.
TRotaImpressaoNota RotaImpressaoNota(int utiliza_nfe, int tipo_ambiente)
{
    TRotaImpressaoNota r;
    r.geraNFe = utiliza_nfe == 1 && (tipo_ambiente == 1 || tipo_ambiente == 2);
    r.chamaEdicao = utiliza_nfe == 0 || (utiliza_nfe == 1 && tipo_ambiente == 2);
    return r;
}

QString RotinaBoletoBanco(double banco, const QString& sql)
{
    auto q = Prepara(sql, {{"CODIGO_BANCO", banco}});
    q->Name(QStringLiteral("Q_ProcedureBoleto"));
    q->Open();
    // Trimmed because EditionRegistry::Find compares names exactly.
    return q->IsEmpty() ? QString() : TextoCampo(*q, QStringLiteral("PROCEDURE_IMPRIME_BOLETO")).trimmed();
}

void AvisaRotinaBoletoIndisponivel()
{
    MessageBox(QStringLiteral("Não foi possível executar a impressão de boletos do banco"), QStringLiteral("Erro na impressão"), MB_ICONWARNING);
}
