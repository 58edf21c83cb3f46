inherited F__Faturamento_Detalhe_RomaneioCompPagFrete: TF_Faturamento_Detalhe_RomaneioCompPagFrete
  Caption = 'Detalhes Componentes do Pagamento do Frete'
  Position = poScreenCenter
  BorderStyle = bsDialog
  Width = 520
  Height = 300
  inherited ToolBar1: TToolBar
    inherited B_Novo: TSpeedButton
      Visible = False
    end
  end
  object lblcmbTipo: TLabel
    Left = 8
    Top = 56
    Width = 300
    Height = 16
    Caption = 'Tipo'
  end
  object cmbTipo: TDBLookupComboBox
    Left = 8
    Top = 74
    Width = 300
    Height = 21
  end
  object lbledtValor: TLabel
    Left = 8
    Top = 100
    Width = 150
    Height = 16
    Caption = 'Valor Componente'
  end
  object edtValor: TDBEdit
    Left = 8
    Top = 118
    Width = 150
    Height = 21
    DataField = 'VALOR_COMPONENTE'
  end
  object lbledtDescricao: TLabel
    Left = 8
    Top = 144
    Width = 400
    Height = 16
    Caption = 'Descrição'
  end
  object edtDescricao: TDBEdit
    Left = 8
    Top = 162
    Width = 400
    Height = 21
    DataField = 'DESCRICAO'
    MaxLength = 60
    Enabled = False
  end
end
