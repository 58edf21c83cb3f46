inherited F_Faturamento_Detalhe_Romaneio_Frete: TF_Faturamento_Detalhe_Romaneio_Frete
  Caption = 'Alteração do Frete'
  Position = poScreenCenter
  BorderStyle = bsDialog
  Left = 0
  Top = 0
  Width = 420
  Height = 250
  inherited ToolBar1: TToolBar
    inherited B_Novo: TSpeedButton
      Visible = False
    end
  end
  object lblRomaneio: TLabel
    Left = 12
    Top = 56
    Width = 90
    Height = 16
    Caption = 'Romaneio'
  end
  object txtRomaneio: TDBText
    Left = 12
    Top = 74
    Width = 90
    Height = 16
    DataField = 'SEQUENCIAL_ROMANEIO'
  end
  object lblValorFreteTabela: TLabel
    Left = 110
    Top = 56
    Width = 130
    Height = 16
    Caption = 'Valor Frete Tabela'
  end
  object txtValorFreteTabela: TDBText
    Left = 110
    Top = 74
    Width = 130
    Height = 16
    DataField = 'VALOR_FRETE_TABELA'
  end
  object lblValorFrete: TLabel
    Left = 250
    Top = 56
    Width = 150
    Height = 16
    Caption = 'Valor Frete'
    FocusControl = edtValorFrete
  end
  object edtValorFrete: TDBEdit
    Left = 250
    Top = 74
    Width = 150
    Height = 21
    DataField = 'VALOR_FRETE'
  end
  object lblJustificativa: TLabel
    Left = 12
    Top = 104
    Width = 200
    Height = 16
    Caption = 'Justificativa'
    FocusControl = mmJustificativa
  end
  object mmJustificativa: TDBMemo
    Left = 12
    Top = 122
    Width = 388
    Height = 80
    DataField = 'JUSTIFICATIVA_ALTERACAO_FRETE'
  end
  inherited PopupMenu1: TPopupMenu
    inherited Novo1: TMenuItem
      Visible = False
    end
  end
end
