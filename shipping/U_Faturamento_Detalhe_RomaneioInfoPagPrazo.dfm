inherited F__Faturamento_Detalhe_RomaneioInfoPagPrazo: TF_Faturamento_Detalhe_RomaneioInfoPagPrazo
  Caption = 'Detalhes Informações do Pagamento a Prazo'
  Position = poScreenCenter
  BorderStyle = bsDialog
  Width = 400
  Height = 220
  inherited ToolBar1: TToolBar
    inherited B_Novo: TSpeedButton
      Visible = False
    end
  end
  object lbledtVencimento: TLabel
    Left = 8
    Top = 56
    Width = 150
    Height = 16
    Caption = 'Vencimento'
  end
  object edtVencimento: TDBEdit
    Left = 8
    Top = 74
    Width = 150
    Height = 21
    DataField = 'DATA_VENCIMENTO'
  end
  object lbledtValorParcela: TLabel
    Left = 8
    Top = 100
    Width = 150
    Height = 16
    Caption = 'Valor Parcela'
  end
  object edtValorParcela: TDBEdit
    Left = 8
    Top = 118
    Width = 150
    Height = 21
    DataField = 'VALOR_PARCELA'
  end
end
